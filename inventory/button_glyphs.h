#pragma once
// The 16 x 16 pictures on the inventory's four buttons, each with the greyed, embossed variant
// a disabled button shows.

#include <QIcon>

namespace inventory {

enum class Glyph { ArrowLeft, ArrowRight, Document, SheetOfMusic };

/// The glyph as an icon: the coloured picture for QIcon::Normal and an embossed grey one for
/// QIcon::Disabled.
QIcon GlyphIcon(Glyph glyph);

}  // namespace inventory
