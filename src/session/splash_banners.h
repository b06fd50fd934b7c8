#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zorva {

// The five rows of the block-letter banners as CP437 text, each to be
// written from column 1.
std::array<std::string, 5> nameBannerRows();
std::array<std::string, 5> versionBannerRows();

// The loading message shown at step k (1 to 80) of the loading sequence;
// empty at step 80.
std::string_view loadingMessage(int step);

// The loading percentage at step k: "1.3%", "2.5%" ... "98.8%", then " 100% ".
std::string loadingPercentage(int step);

}  // namespace zorva
