// Archive keys and signatures: a key file written by the library the archives
// were first signed with gives the same public key and the same signature, so
// a folder's key and the archives it signed stay valid.
#include "ledger/Ed25519.h"

#include <gtest/gtest.h>

namespace vantor::test {
namespace {

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

TEST(Ed25519, AKeyFileGivesItsPublicKeyAndSignatureAndAChangedByteIsRefused) {
    const std::string pem =
        "-----BEGIN PRIVATE KEY-----\n"
        "MC4CAQAwBQYDK2VwBCIEIJ0fRVidbzEeKOZkWqTtJP5CzilKJ9gKq/yw8p2cemZE\n"
        "-----END PRIVATE KEY-----\n";
    const std::string manifest = "periode;01.12.2026;31.12.2026\ncle;x\n";
    const std::optional<std::string> seed = ed25519::FromPem(pem);
    ASSERT_TRUE(seed);
    EXPECT_EQ(Hex(*seed), "9d1f45589d6f311e28e6645aa4ed24fe42ce294a27d80aabfcb0f29d9c7a6644");
    EXPECT_EQ(ed25519::ToPem(*seed), pem);
    const std::string publicKey = ed25519::PublicKey(*seed);
    EXPECT_EQ(Hex(publicKey), "aac1dc43f20420f0581c7772c6cc10519ae18636efc8af595806acedb40674a4");
    const std::string signature = ed25519::Sign(*seed, manifest);
    EXPECT_EQ(Hex(signature),
              "a2d1a994720c3932e73c7fefbd67ccec8f5244edfde37a82a5b374dc6c43a2b6"
              "7baa885a2ad4bd21b94bdfc2ca5f79040a6b636a23b3fd80ba479b14d031be0a");
    EXPECT_TRUE(ed25519::Holds(publicKey, signature, manifest));
    EXPECT_FALSE(ed25519::Holds(publicKey, signature, manifest + "x"));
    std::string altered = signature;
    altered[40] ^= 1;
    EXPECT_FALSE(ed25519::Holds(publicKey, altered, manifest));
}

TEST(Ed25519, ANewKeyIsFreshAndOnlyEd25519KeyFilesAreRead) {
    const std::string first = ed25519::NewSeed();
    EXPECT_NE(first, ed25519::NewSeed());
    EXPECT_EQ(ed25519::FromPem(ed25519::ToPem(first)), first);
    for (const std::string body :
         {"bonjour", "-----BEGIN RSA PRIVATE KEY-----\nMC4CAQAw\n-----END RSA PRIVATE KEY-----\n",
          "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIJ1hsZ3v\n-----END PRIVATE KEY-----\n",
          // X25519's algorithm number
          "-----BEGIN PRIVATE KEY-----\n"
          "MC4CAQAwBQYDK2VuBCIEIJ1hsZ3v/VpguoRK9JLsLMREScVpezJpGXA7rAMcrn9g\n"
          "-----END PRIVATE KEY-----\n"}) {
        EXPECT_FALSE(ed25519::FromPem(body)) << body;
    }
}

}  // namespace
}  // namespace vantor::test
