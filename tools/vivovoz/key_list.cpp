/*
 * Turns a text such as "Up*2,F1" into a flat list of key codes, here Up, Up, F1. ParseKeyList cuts
 * the text at commas and reads the repeat counts, and KeyCode translates the names. The first bad
 * item ends the parse with `error` set and no list returned.
 */
#include "tools/vivovoz/key_list.h"

#include <strings.h>

#include <cctype>
#include <charconv>
#include <sstream>

#include "platform/virtual_keys.h"

namespace vivovoz::tool {

namespace {

std::optional<int> KeyCode(const std::string& name) {
  using namespace platform;
  struct Named {
    const char* name;
    int code;
  };
  static constexpr Named kNamed[] = {{"Up", VK_UP},         {"Down", VK_DOWN},     {"Left", VK_LEFT},
                                     {"Right", VK_RIGHT},   {"Escape", VK_ESCAPE}, {"Return", VK_RETURN},
                                     {"Space", VK_SPACE},   {"Tab", VK_TAB}};
  for (const Named& n : kNamed)
    if (::strcasecmp(n.name, name.c_str()) == 0) return n.code;
  // A lone "F" is left for the letter case below. F5 gives VK_F1 + 4, which relies on the function
  // keys having consecutive codes. "F0", "F13" and "F1x" fall through and end as unknown keys.
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int number = 0;
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    if (ec == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 12) return VK_F1 + number - 1;
  }
  // The virtual-key code of a letter or digit is its upper-case ASCII code, so "a" and "A" both
  // give 65.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::toupper(static_cast<unsigned char>(name[0]));
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<int>> ParseKeyList(const std::string& text, std::string& error) {
  std::vector<int> keys;
  std::stringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    // Stray commas are harmless: "Up,,Down" gives two keys.
    if (item.empty()) continue;
    const auto star = item.find('*');
    const std::string name = item.substr(0, star);
    int count = 1;
    if (star != std::string::npos) {
      const std::string digits = item.substr(star + 1);
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
      // "Up*" fails here too, as there are no digits to read. The upper limit holds per item, not
      // for the list as a whole.
      if (ec != std::errc() || end != digits.data() + digits.size() || count < 1 || count > 100000) {
        error = "bad repeat count in '" + item + "'";
        return std::nullopt;
      }
    }
    const auto code = KeyCode(name);
    if (!code) {
      error = "unknown key '" + name + "'";
      return std::nullopt;
    }
    keys.insert(keys.end(), static_cast<size_t>(count), *code);
  }
  return keys;
}

}  // namespace vivovoz::tool
