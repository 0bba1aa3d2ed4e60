#include "tools/vivovoz/tga_for_qt.h"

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
  if (bytes.size() < kHeader + kFooter || !ViewOf(bytes).ends_with(kTgaSignature) || bytes[2] != kTrueColour) return;
  // A declared colour map is cleared even when its entries take no bytes: Qt's reader would
  // still skip for it.
  const bool has_id_or_colour_map = bytes[0] != 0 || bytes[1] != 0;
  const uint64_t leading = TgaIdAndColourMapBytes(ViewOf(bytes));
  if (!has_id_or_colour_map || leading > static_cast<uint64_t>(bytes.size() - kHeader - kFooter)) return;
  bytes.remove(kHeader, static_cast<qsizetype>(leading));
  bytes[0] = 0;  // image ID length
  bytes[1] = 0;  // colour map type: none
  for (int at = 3; at < 8; ++at) bytes[at] = 0;  // colour map origin, length and entry size
}

}  // namespace vivovoz::pictures
