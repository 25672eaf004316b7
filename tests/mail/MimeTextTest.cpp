// The hand-made encodings a mail reader must read back.
#include <gtest/gtest.h>

#include "mail/MailAddress.h"
#include "mail/MimeText.h"

namespace rz {
namespace {

TEST(MimeText, EveryLineBreakBecomesOneCrLf) {
  // "\r\n" counts as one break, and a lone "\r" or "\n" as one each, so "\r\r\n" gives two CR LF.
  EXPECT_EQ(ToCrLf("a\nb\r\nc\rd\r\r\ne\n"), "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
}

TEST(MimeText, LongHeaderTextIsFoldedIntoShortEncodedWords) {
  std::string subject;
  // Each ñ encodes as "=F1", three characters, so forty of them need 120 characters and cannot fit
  // one 75-character encoded word.
  for (int i = 0; i < 40; ++i) subject += "\xC3\xB1";  // ñ, one byte in Windows-1252
  const std::string encoded = EncodeHeaderText(subject);
  std::size_t start = 0;
  int words = 0;
  // The loop walks the words between folds, skipping the three characters of each CR LF plus
  // blank.
  for (std::size_t end;
       (end = encoded.find("\r\n ", start)) != std::string::npos || start < encoded.size();) {
    const std::string word =
        encoded.substr(start, end == std::string::npos ? std::string::npos : end - start);
    EXPECT_LE(word.size(), 75u) << word;
    EXPECT_EQ(word.rfind("=?windows-1252?Q?", 0), 0u) << word;
    ++words;
    if (end == std::string::npos) break;
    start = end + 3;
  }
  EXPECT_GT(words, 1);
  EXPECT_EQ(EncodeHeaderText("Plain ASCII"), "Plain ASCII");
}

TEST(MimeText, UnsafeCharactersOfAHeaderAreEncoded) {
  // Tab, colon, space and "@" are encoded, so "Bcc:" can never appear as a header of its own.
  EXPECT_EQ(EncodeHeaderText("a\tBcc: x@y"), "=?windows-1252?Q?a=09Bcc=3A_x=40y?=");
  // A comma forces an encoded word. Quotes give a quoted string with backslash escapes, and a
  // plain name passes unchanged.
  EXPECT_EQ(EncodeDisplayName("P\xC3\xA9rez, Eva"), "=?windows-1252?Q?P=E9rez=2C_Eva?=");
  EXPECT_EQ(EncodeDisplayName("Eva \"la\" Ruiz"), "\"Eva \\\"la\\\" Ruiz\"");
  EXPECT_EQ(EncodeDisplayName("Eva Ruiz"), "Eva Ruiz");
}

TEST(MimeText, LineBreaksInAHeaderTextBecomeBlanks) {
  EXPECT_EQ(EncodeHeaderText("a\r\nBcc: x@y"), "a Bcc: x@y");
  // Each break becomes one blank, so "\r\n\r\n" leaves two.
  EXPECT_EQ(EncodeHeaderText("Uno\nDos\rTres\r\n\r\nCuatro"), "Uno Dos Tres  Cuatro");
  EXPECT_EQ(EncodeHeaderText("A\xC3\xB1o\nnuevo"), "=?windows-1252?Q?A=F1o_nuevo?=");
}

TEST(MimeText, AttachmentNamesOutsideAsciiUseTheEncodedForm) {
  EXPECT_EQ(AttachmentDisposition("a \"b\".txt"),
            "Content-Disposition: attachment; filename=\"a \\\"b\\\".txt\"");
  // A name outside ASCII uses the filename* form with UTF-8 percent escapes, and the blank becomes
  // %20.
  EXPECT_EQ(AttachmentDisposition("a\xC3\xB1o 1.txt"),
            "Content-Disposition: attachment; filename*=utf-8''a%C3%B1o%201.txt");
}

TEST(MimeText, DatesAreInTheMailForm) {
  EXPECT_EQ(MailDate(1709647389), "Tue, 05 Mar 2024 14:03:09 +0000");
}

TEST(MailAddress, ListsSplitAtCommasAndLineBreaksOutsideQuotes) {
  const auto list =
      SplitAddressList(" ana@x.es ,\r\n\n\"Ruiz, Eva\" <eva@y.es>\rLuis <luis@z.es>,");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].address, "ana@x.es");
  EXPECT_EQ(list[0].name, "");
  EXPECT_EQ(list[1].address, "eva@y.es");
  EXPECT_EQ(list[1].name, "Ruiz, Eva");
  EXPECT_EQ(list[2].address, "luis@z.es");
  EXPECT_EQ(list[2].name, "Luis");
}

TEST(MailAddress, OnlyAddressesTheEnvelopeCanCarryAreSendable) {
  for (const char* good : {"ana@x.es", "a.b+c@sub.x.es"})
    EXPECT_TRUE(IsSendableAddress(good)) << good;
  // The address must have text on both sides of "@", with no blank, no "<" and no CR LF.
  for (const char* bad : {"", "ana", "@x.es", "ana@", "ana @x.es", "a<b@x.es", "ana@x.es\r\nDATA"})
    EXPECT_FALSE(IsSendableAddress(bad)) << bad;
}

}  // namespace
}  // namespace rz
