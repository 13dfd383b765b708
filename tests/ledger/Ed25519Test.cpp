// Archive keys and signatures: the same seed gives the same public key and the
// same signature whichever library wrote the key file, so a folder's key and
// the archives it signed stay valid.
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

std::string Unhex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

TEST(Ed25519, KnownKeysGiveTheirPublicKeyAndSignature) {
    const struct {
        const char* pem;
        const char* seed;
        std::string message;
        const char* publicKey;
        const char* signature;
    } cases[] = {
        // The first test vector of the Ed25519 paper's RFC (an empty message).
        {"-----BEGIN PRIVATE KEY-----\n"
         "MC4CAQAwBQYDK2VwBCIEIJ1hsZ3v/VpguoRK9JLsLMREScVpezJpGXA7rAMcrn9g\n"
         "-----END PRIVATE KEY-----\n",
         "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60", "",
         "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e06522490155"
         "5fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"},
        // A key file and a manifest signature written by the library the
        // archives were first signed with.
        {"-----BEGIN PRIVATE KEY-----\n"
         "MC4CAQAwBQYDK2VwBCIEIJ0fRVidbzEeKOZkWqTtJP5CzilKJ9gKq/yw8p2cemZE\n"
         "-----END PRIVATE KEY-----\n",
         "9d1f45589d6f311e28e6645aa4ed24fe42ce294a27d80aabfcb0f29d9c7a6644",
         "periode;01.12.2026;31.12.2026\ncle;x\n",
         "aac1dc43f20420f0581c7772c6cc10519ae18636efc8af595806acedb40674a4",
         "a2d1a994720c3932e73c7fefbd67ccec8f5244edfde37a82a5b374dc6c43a2b6"
         "7baa885a2ad4bd21b94bdfc2ca5f79040a6b636a23b3fd80ba479b14d031be0a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        const std::optional<std::string> seed = ed25519::FromPem(c.pem);
        ASSERT_TRUE(seed);
        EXPECT_EQ(Hex(*seed), c.seed);
        EXPECT_EQ(ed25519::ToPem(*seed), c.pem);
        EXPECT_EQ(Hex(ed25519::PublicKey(*seed)), c.publicKey);
        const std::string signature = ed25519::Sign(*seed, c.message);
        EXPECT_EQ(Hex(signature), c.signature);
        EXPECT_TRUE(ed25519::Holds(Unhex(c.publicKey), signature, c.message));
        EXPECT_FALSE(ed25519::Holds(Unhex(c.publicKey), signature, c.message + "x"));
        std::string altered = signature;
        altered[40] ^= 1;
        EXPECT_FALSE(ed25519::Holds(Unhex(c.publicKey), altered, c.message));
    }
}

TEST(Ed25519, ANewKeyIsFreshAndReadBack) {
    const std::string first = ed25519::NewSeed();
    EXPECT_NE(first, ed25519::NewSeed());
    EXPECT_EQ(ed25519::FromPem(ed25519::ToPem(first)), first);
    const struct {
        const char* why;
        std::string pem;
    } refused[] = {
        {"not a key", "bonjour"},
        {"an RSA header",
         "-----BEGIN RSA PRIVATE KEY-----\nMC4CAQAw\n-----END RSA PRIVATE KEY-----\n"},
        {"a truncated key",
         "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIJ1hsZ3v\n-----END PRIVATE KEY-----\n"},
        {"another algorithm",
         "-----BEGIN PRIVATE "
         "KEY-----\nMC4CAQAwBQYDK2VuBCIEIJ1hsZ3v/VpguoRK9JLsLMREScVpezJpGXA7rAMcrn9g\n"
         "-----END PRIVATE KEY-----\n"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(ed25519::FromPem(r.pem)) << r.why;
    }
}

}  // namespace
}  // namespace vantor::test
