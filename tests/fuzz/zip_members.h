#pragma once

#include "runtime/library/picture.h"

#include <map>
#include <optional>
#include <string>

namespace fuzz {

/// The files of a zip archive by name. The fuzzers change files inside an archive and pack it again, so that
/// their changes reach past the archive's checksums.
using Members = std::map<std::string, runtime::Bytes>;

/// Whatever each file holds, even when its checksum is wrong; nothing when the archive cannot be opened at all or
/// holds more than `byteLimit`.
std::optional<Members> unpack(const std::uint8_t* data, std::size_t size, std::size_t byteLimit);

/// A zip archive of the files, stored as they are, with the right checksums.
runtime::Bytes pack(const Members& members);

/// Gives each Ogg page in the bytes its right checksum, so that a changed page is read as it now is.
void fixOggChecksums(runtime::Bytes& ogg);

} // namespace fuzz
