#include "tools/vivovoz/tga_for_qt.h"

#include "tools/vivovoz/picture_bounds.h"

namespace vivovoz::pictures {

namespace {

std::string_view ViewOf(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

}  // namespace

void AddTgaFooterIfMissing(QByteArray& bytes) {
  if (ViewOf(bytes).ends_with(kTgaSignature)) return;
  bytes.append(QByteArray(static_cast<qsizetype>(kTgaFooterBytes - kTgaSignature.size()), '\0'));
  bytes.append(kTgaSignature.data(), static_cast<qsizetype>(kTgaSignature.size()));
}

void DropTgaIdAndColourMap(QByteArray& bytes) {
  constexpr char kTrueColour = 2;
  const std::string_view view = ViewOf(bytes);
  // Qt's reader refuses a file shorter than its footer.
  if (view.size() < kTgaFooterBytes || !view.ends_with(kTgaSignature) || view[2] != kTrueColour) return;
  // A declared colour map is cleared even when its entries take no bytes: Qt's reader would
  // still skip for it.
  const bool has_id_or_colour_map = view[0] != 0 || view[1] != 0;
  const uint64_t leading = TgaIdAndColourMapBytes(view);
  if (!has_id_or_colour_map || leading > TgaBytesBetweenHeaderAndFooter(view)) return;
  bytes.remove(kTgaHeaderBytes, static_cast<qsizetype>(leading));
  bytes[0] = 0;  // image ID length
  bytes[1] = 0;  // colour map type: none
  for (int at = 3; at < 8; ++at) bytes[at] = 0;  // colour map origin, length and entry size
}

}  // namespace vivovoz::pictures
