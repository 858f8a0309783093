/*
 * Checks the ini format from both sides: what is written must read back the same, and what is read
 * from a hand-made text must be checked first. Values go through write and to_text, then parse and
 * read, with a default passed to each read that shows when a value was missing or refused.
 */
#include "platform/storage/ini_file.h"

#include <gtest/gtest.h>

#include <limits>

namespace tw {
namespace {

IniFile reread(const IniFile& file) {
    return IniFile::parse(file.to_text()).value();
}

TEST(IniFile, NumbersAndNamesReadBackExactly) {
    using Limits = std::numeric_limits<double>;
    for (const double number : {0.1 + 0.2, -1.0, 16777215.0, 1e-7, Limits::lowest(), Limits::min()}) {
        IniFile file;
        file.write_real("s", "k", number);
        // Rereading twice also catches a text that changes a little with each round of writing.
        EXPECT_EQ(reread(reread(file)).read_real("s", "k", 5), number);
    }
    for (const char* name : {"Звёздочка", "", " ", " Dot ", "\"Dot\"", "\"", "a=b;c#d", "[DATA]", "<<<END"}) {
        IniFile file;
        file.write_string("s", "k", name);
        EXPECT_EQ(reread(reread(file)).read_string("s", "k", "missing"), name);
    }
}

TEST(IniFile, OnlyFiniteNumbersAreReadOrWritten) {
    for (const std::string value : {"nan", "inf", "-inf", "1e999", "", "12 apples", "1,5", "many"}) {
        // The 7 is the default, so getting it back means that the text was refused as a whole,
        // even where it begins with digits.
        EXPECT_EQ(IniFile::parse("[s]\nk=" + value)->read_real("s", "k", 7), 7) << value;
    }
    IniFile file = IniFile::parse("[s]\nk=3").value();
    // Ignored rather than stored, so the 3 survives.
    file.write_real("s", "k", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(file.read_real("s", "k", 7), 3);
}

TEST(IniFile, AHandEditedFileKeepsItsOrderAndCommentsAndNoValueCanAddAKey) {
    IniFile file = IniFile::parse("\xEF\xBB\xBF[z]\r\n; mine\r\nb = \"2\"\r\nc=0\r\na=1\r\n").value();
    EXPECT_EQ(file.read_real("z", "b", 0), 2);
    file.write_real("z", "b", 1000000);
    // The line break must become a blank. Written as it is, it would start a line of its own and
    // make DEAD a key.
    file.write_string("z", "0", "x\nDEAD=1");
    file.erase("z", "c");
    EXPECT_EQ(file.to_text(), "[z]\n\n; mine\nb=1000000\na=1\n0=x DEAD=1\n");
}

}  // namespace
}  // namespace tw
