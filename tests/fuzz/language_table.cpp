// A language's table of texts: what is damaged is left out, and a text is cut to 1,000 UTF-16 units.
#include "Fuzz.h"
#include "core/language/LanguageService.h"
#include "engine/render/text/Unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  static HeadlessPlatform platform;
  static Engine engine(platform);
  for (const auto& [key, text] :
       LanguageService::ParseTable(fuzz::Text(data, size), "Localization/English/common.json")) {
    std::size_t units = 0;
    for (const char32_t letter : DecodeUtf8(text)) units += letter > 0xFFFF ? 2 : 1;
    fuzz::Expect(units <= 1000, "a text past the bound: " + key);
  }
  return 0;
}
