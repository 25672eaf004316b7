#pragma once
// Splits a fuzzer's input into the parts a harness needs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rz::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto value = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return value;
  }
  std::uint16_t Word() {
    const std::uint8_t low = Byte();
    return static_cast<std::uint16_t>(low | Byte() << 8);
  }
  // Up to the next NUL byte (dropped), or everything left.
  std::string Part() {
    const std::size_t end = rest_.find('\0');
    std::string part(rest_.substr(0, end));
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return part;
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// A broken property: the harness stops here, and the fuzzer keeps the input.
[[noreturn]] void Fail(const char* property);
inline void Check(bool holds, const char* property) {
  if (!holds) Fail(property);
}

}  // namespace rz::fuzz
