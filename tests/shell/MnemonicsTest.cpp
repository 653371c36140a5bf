// Access keys: the letter a caption gives, and the keys two captions share.

#include "shell/Mnemonics.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

TEST(Mnemonics, TheLetterAfterTheFirstSingleAmpersand) {
    EXPECT_EQ(MnemonicOf("R&un Card"), 'u');
    EXPECT_EQ(MnemonicOf("&Ok"), 'o');
    EXPECT_EQ(MnemonicOf("Salt && &Pepper"), 'p');
    EXPECT_EQ(MnemonicOf("Salt && Pepper"), std::nullopt);
    EXPECT_EQ(MnemonicOf("Trailing&"), std::nullopt);
    EXPECT_EQ(MnemonicOf(""), std::nullopt);
}

TEST(Mnemonics, ClashesIgnoreLetterCase) {
    EXPECT_EQ(MnemonicClashes({"Move &Up", "R&un Card", "&Add", "&add more", "Plain"}),
              (std::vector<std::string>{"a: &Add, &add more", "u: Move &Up, R&un Card"}));
    EXPECT_TRUE(MnemonicClashes({"&Ok", "&Cancel"}).empty());
}

} // namespace
} // namespace qorv
