/*
 * Parses a property block against the object's class table and then applies it. BlockReader walks
 * the bytes with a single offset, reads each entry's name up to a space, finds a writable property
 * by that name without regard to case, and decodes the value by that property's kind. Every
 * failure goes through Fail, which throws with the entry's number and starting offset.
 * SetProperties_ reads all entries before writing any, so a fault anywhere leaves the object
 * untouched.
 */
#include "framework/ui/property_block.h"

#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/class_table.h"
#include "framework/runtime/exceptions.h"

namespace fw {

namespace {

struct Entry {
  const PropertyInfo* property;
  Value value;
};

class BlockReader {
 public:
  BlockReader(const ClassTable& type, std::string_view block) : type_(type), block_(block) {}

  std::vector<Entry> ReadAll() {
    std::vector<Entry> entries;
    // An empty block gives no entries and sets nothing; the loop ends only when the offset lands
    // exactly on the end, because Take refuses to read past it.
    while (offset_ < block_.size()) {
      // Kept before the entry is read, so that Fail reports where the faulty entry began rather
      // than where reading stopped.
      entryStart_ = offset_;
      ++entryNumber_;
      entries.push_back(ReadEntry());
    }
    return entries;
  }

 private:
  Entry ReadEntry() {
    const std::size_t space = block_.find(' ', offset_);
    if (space == std::string_view::npos) Fail("the name is not followed by a space");
    const std::string_view name = block_.substr(offset_, space - offset_);
    if (name.empty()) Fail("the name is empty");
    for (unsigned char c : name) {
      if (c < 0x21 || c > 0x7E) Fail("the name holds a byte that is not printable ASCII");
    }
    const PropertyInfo* property = type_.FindProperty(name, /*ignoreCase=*/true);
    if (!property || !property->write) {
      Fail("\"" + std::string(name) + "\" is not a settable property of " + type_.name);
    }
    // Skips the single separating space; the value's bytes start right after it.
    offset_ = space + 1;
    return {property, ReadValue(property->type)};
  }

  Value ReadValue(const TypeInfo& type) {
    switch (type.kind) {
      case ValueKind::kInt32:
        // The unsigned value is reinterpreted, so bytes FF FF FF FE give -2.
        return static_cast<std::int32_t>(ReadBigEndian32());
      case ValueKind::kBoolean: {
        const std::uint8_t b = Take(1)[0];
        if (b > 1) Fail("a Boolean is neither 00 nor 01");
        return b == 1;
      }
      case ValueKind::kColor: {
        const std::string_view rgb = Take(3);
        return ColorValue{RGB(static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                              static_cast<std::uint8_t>(rgb[2]))};
      }
      case ValueKind::kString: {
        const std::uint32_t length = ReadBigEndian32();
        return std::string(Take(length));
      }
      default:
        Fail("a property of type " + type.name + " cannot be set from a block");
    }
  }

  std::uint32_t ReadBigEndian32() {
    const std::string_view bytes = Take(4);
    std::uint32_t value = 0;
    for (char c : bytes)
      value = (value << 8) | static_cast<std::uint8_t>(c);
    return value;
  }

  std::string_view Take(std::size_t count) {
    // Compared against the bytes remaining rather than offset_ + count, so a String length of
    // FFFFFFFF cannot wrap the sum.
    if (count > block_.size() - offset_) Fail("the value runs past the end of the block");
    const std::string_view bytes = block_.substr(offset_, count);
    offset_ += count;
    return bytes;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw PropertyBlockException("property block for " + type_.name + ", entry " +
                                 std::to_string(entryNumber_) + " at offset " +
                                 std::to_string(entryStart_) + ": " + what);
  }

  const ClassTable& type_;
  std::string_view block_;
  std::size_t offset_ = 0;
  std::size_t entryStart_ = 0;
  int entryNumber_ = 0;
};

}  // namespace

void SetProperties_(Object& object, std::string_view block) {
  const std::vector<Entry> entries = BlockReader(object.Class(), block).ReadAll();
  for (const Entry& entry : entries)
    entry.property->write(object, entry.value);
}

}  // namespace fw
