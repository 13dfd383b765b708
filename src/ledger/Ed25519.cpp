#include "ledger/Ed25519.h"

#include <gcrypt.h>

#include <memory>
#include <stdexcept>

#include "ledger/Gcrypt.h"

namespace vantor::ed25519 {

namespace {

constexpr std::size_t kSeedSize = 32;
constexpr std::size_t kSignatureSize = 64;
// PKCS #8 of an Ed25519 key up to its seed: version 0, algorithm 1.3.101.112,
// an octet string holding the 32-byte octet string of the seed.
constexpr std::string_view kPkcs8Head(
    "\x30\x2e\x02\x01\x00\x30\x05\x06\x03\x2b\x65\x70\x04\x22\x04\x20", 16);
constexpr std::string_view kPemBegin = "-----BEGIN PRIVATE KEY-----\n";
constexpr std::string_view kPemEnd = "-----END PRIVATE KEY-----\n";
constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct SexpFree {
    void operator()(gcry_sexp_t sexp) const { gcry_sexp_release(sexp); }
};
using Sexp = std::unique_ptr<std::remove_pointer_t<gcry_sexp_t>, SexpFree>;

std::runtime_error CryptoError() {
    return std::runtime_error("signature Ed25519 impossible");
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

Sexp PrivateKey(const std::string& seed) {
    gcry_sexp_t key = nullptr;
    if (seed.size() != kSeedSize ||
        gcry_sexp_build(&key, nullptr, "(private-key(ecc(curve Ed25519)(flags eddsa)(d%b)))",
                        Size(seed), seed.data()) != 0) {
        throw CryptoError();
    }
    return Sexp(key);
}

Sexp Message(std::string_view message) {
    gcry_sexp_t data = nullptr;
    if (gcry_sexp_build(&data, nullptr, "(data(flags eddsa)(hash-algo sha512)(value%b))",
                        Size(message), message.data()) != 0) {
        throw CryptoError();
    }
    return Sexp(data);
}

// The bytes of the token `name` inside sexp; "" when missing.
std::string Token(gcry_sexp_t sexp, const char* name) {
    const Sexp found(gcry_sexp_find_token(sexp, name, 0));
    std::size_t size = 0;
    const char* bytes = found ? gcry_sexp_nth_data(found.get(), 1, &size) : nullptr;
    return bytes == nullptr ? "" : std::string(bytes, size);
}

}  // namespace

std::string NewSeed() {
    UseGcrypt();
    std::string seed(kSeedSize, '\0');
    gcry_randomize(seed.data(), seed.size(), GCRY_VERY_STRONG_RANDOM);
    return seed;
}

std::string PublicKey(const std::string& seed) {
    UseGcrypt();
    const Sexp key = PrivateKey(seed);
    gcry_ctx_t context = nullptr;
    if (gcry_mpi_ec_new(&context, key.get(), nullptr) != 0) {
        throw CryptoError();
    }
    gcry_mpi_t point = gcry_mpi_ec_get_mpi("q@eddsa", context, 1);
    gcry_ctx_release(context);
    unsigned int bits = 0;
    const void* bytes = point != nullptr ? gcry_mpi_get_opaque(point, &bits) : nullptr;
    std::string publicKey = bytes != nullptr && bits == 8 * kSeedSize
                                ? std::string(static_cast<const char*>(bytes), kSeedSize)
                                : "";
    gcry_mpi_release(point);
    if (publicKey.empty()) {
        throw CryptoError();
    }
    return publicKey;
}

std::string Sign(const std::string& seed, std::string_view message) {
    UseGcrypt();
    const Sexp key = PrivateKey(seed);
    const Sexp data = Message(message);
    gcry_sexp_t signed_ = nullptr;
    if (gcry_pk_sign(&signed_, data.get(), key.get()) != 0) {
        throw CryptoError();
    }
    const Sexp signature(signed_);
    std::string bytes = Token(signature.get(), "r") + Token(signature.get(), "s");
    if (bytes.size() != kSignatureSize) {
        throw CryptoError();
    }
    return bytes;
}

bool Holds(const std::string& publicKey, const std::string& signature, std::string_view message) {
    UseGcrypt();
    if (publicKey.size() != kSeedSize || signature.size() != kSignatureSize) {
        return false;
    }
    gcry_sexp_t key = nullptr;
    gcry_sexp_t sig = nullptr;
    if (gcry_sexp_build(&key, nullptr, "(public-key(ecc(curve Ed25519)(flags eddsa)(q%b)))",
                        Size(publicKey), publicKey.data()) != 0) {
        return false;
    }
    const Sexp keyHolder(key);
    if (gcry_sexp_build(&sig, nullptr, "(sig-val(eddsa(r%b)(s%b)))", 32, signature.data(), 32,
                        signature.data() + 32) != 0) {
        return false;
    }
    const Sexp sigHolder(sig);
    return gcry_pk_verify(sig, Message(message).get(), key) == 0;
}

std::string ToPem(const std::string& seed) {
    const std::string der = std::string(kPkcs8Head) + seed;
    std::string text;
    for (std::size_t i = 0; i < der.size(); i += 3) {
        const auto byte = [&](std::size_t at) {
            return at < der.size() ? static_cast<unsigned char>(der[at]) : 0u;
        };
        const unsigned int group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        for (std::size_t k = 0; k < 4; ++k) {
            text += i + k <= der.size() ? kBase64[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return std::string(kPemBegin) + text + "\n" + std::string(kPemEnd);
}

std::optional<std::string> FromPem(std::string_view pem) {
    const std::size_t begin = pem.find(kPemBegin);
    const std::size_t end = pem.find("-----END PRIVATE KEY-----");
    if (begin == std::string_view::npos || end == std::string_view::npos || end < begin) {
        return std::nullopt;
    }
    std::string der;
    unsigned int group = 0;
    int bits = 0;
    for (const char c : pem.substr(begin + kPemBegin.size(), end - begin - kPemBegin.size())) {
        const std::size_t value = kBase64.find(c);
        if (value == std::string_view::npos) {
            continue;  // line ends and the '=' padding
        }
        group = (group << 6 | static_cast<unsigned int>(value)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            der += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    if (der.size() != kPkcs8Head.size() + kSeedSize || !der.starts_with(kPkcs8Head)) {
        return std::nullopt;
    }
    return der.substr(kPkcs8Head.size());
}

}  // namespace vantor::ed25519
