/*
 * Loads libraries by name and looks up functions in them, relying on a C library called libc.so.6
 * on the machine. Find writes its result into the caller's typed pointer, and failures collect in
 * error(), which stays empty while all goes well.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/library/SharedLibrary.h"

namespace engine {
namespace {

TEST(SharedLibraryTest, FindsTheFunctionsOfALibraryThatIsThere) {
    SharedLibrary library("libc.so.6");
    decltype(&std::strlen) length = nullptr;
    library.Find(length, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
    EXPECT_EQ(library.error(), "");
}

TEST(SharedLibraryTest, AMissingLibraryLeavesEveryEntryNullAndIsNamedInTheError) {
    SharedLibrary missing("libnot-a-library-anywhere.so.7");
    // Starts non-null, so the null afterwards proves that Find overwrites the pointer on failure.
    decltype(&std::strlen) length = &std::strlen;
    missing.Find(length, "strlen");
    EXPECT_EQ(length, nullptr);
    EXPECT_NE(missing.error().find("libnot-a-library-anywhere.so.7"), std::string::npos) << missing.error();
}

TEST(SharedLibraryTest, TheFirstMissingFunctionStaysTheReasonWhileTheOthersAreStillFound) {
    SharedLibrary libc("libc.so.6");
    decltype(&std::strlen) missing = &std::strlen;
    decltype(&std::strlen) length = nullptr;
    libc.Find(missing, "no_such_function_here");
    libc.Find(length, "strlen");
    // A second failure after a success: error() must still name the first missing function, not
    // this one.
    libc.Find(missing, "another_missing_function");
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(length, nullptr);
    EXPECT_NE(libc.error().find("no_such_function_here"), std::string::npos) << libc.error();
}

}  // namespace
}  // namespace engine
