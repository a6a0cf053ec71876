// Short texts for large numbers: 1500 reads "1.5K", 2500000 reads "2.5M".
#pragma once

#include <string>

namespace game {

class NumberFormatter {
public:
    // Below 1000 with `defaultDecimals`; above, divided down by thousands with
    // `formattedDecimals` and a suffix letter. Always '.' as the decimal mark.
    static std::string FormatValue(float num, int defaultDecimals, int formattedDecimals);
    static std::string FormatValue(int num);
};

}  // namespace game
