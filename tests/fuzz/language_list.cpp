// The list of languages, LocalizationConfig.json: a damaged one leaves English.
#include "Fuzz.h"
#include "core/language/LanguageService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  static const fuzz::Folder folder;
  fuzz::WithAsset game(folder, "LocalizationConfig.json", fuzz::Text(data, size));
  // The service is built after the asset is in place, and anew for each input, so no language list
  // carries over from the input before.
  const LanguageService languages;
  fuzz::Expect(!languages.LanguageNames().empty(), "no language");
  // An empty list would leave no valid index, hence the check above it.
  fuzz::Expect(languages.CurrentLanguage() >= 0 &&
                   languages.CurrentLanguage() < static_cast<int>(languages.LanguageNames().size()),
               "the language in use is not listed");
  return 0;
}
