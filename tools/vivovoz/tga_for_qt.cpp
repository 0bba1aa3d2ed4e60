#include "tools/vivovoz/tga_for_qt.h"

#include <algorithm>

#include "tools/vivovoz/picture_bounds.h"

namespace vivovoz::pictures {

namespace {

std::string_view ViewOf(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

}  // namespace

void AddTgaFooterIfMissing(QByteArray& bytes) {
  if (ViewOf(bytes).ends_with(kTgaSignature)) return;
  bytes.append(QByteArray(8, '\0'));
  bytes.append(kTgaSignature.data(), static_cast<qsizetype>(kTgaSignature.size()));
}

void DropTgaIdAndColourMap(QByteArray& bytes) {
  constexpr qsizetype kHeader = 18;
  constexpr qsizetype kFooter = 26;  // two offsets and the signature
  constexpr char kTrueColour = 2;
  // Qt's reader refuses a file shorter than its footer. In one shorter than a header and a
  // footer, the two overlap and nothing lies between them.
  if (bytes.size() < kFooter || !ViewOf(bytes).ends_with(kTgaSignature) || bytes[2] != kTrueColour) return;
  // A declared colour map is cleared even when its entries take no bytes: Qt's reader would
  // still skip for it.
  const bool has_id_or_colour_map = bytes[0] != 0 || bytes[1] != 0;
  const uint64_t between = static_cast<uint64_t>(std::max<qsizetype>(0, bytes.size() - kFooter - kHeader));
  const uint64_t leading = TgaIdAndColourMapBytes(ViewOf(bytes));
  if (!has_id_or_colour_map || leading > between) return;
  bytes.remove(kHeader, static_cast<qsizetype>(leading));
  bytes[0] = 0;  // image ID length
  bytes[1] = 0;  // colour map type: none
  for (int at = 3; at < 8; ++at) bytes[at] = 0;  // colour map origin, length and entry size
}

}  // namespace vivovoz::pictures
