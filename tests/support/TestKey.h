#pragma once

#include <string>

namespace vantor::test {

// An archive key whose signatures are known, for tests whose expected files
// hold signed lines; written in a folder that has a chain already, or in an
// empty one (a key beside files without chain tells of a chain removed).
inline const std::string kTestArchiveKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MC4CAQAwBQYDK2VwBCIEIJ0fRVidbzEeKOZkWqTtJP5CzilKJ9gKq/yw8p2cemZE\n"
    "-----END PRIVATE KEY-----\n";
// The first digits of its public key.
inline constexpr const char* kTestKeyFingerprint = "aac1dc43f20420f0";

}  // namespace vantor::test
