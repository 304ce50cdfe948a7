#include "info_windows/RegistryValueReader.h"

#include "forms/RuntimeError.h"

#include <vector>

namespace {

using namespace platform::winreg;

// The value is read into a buffer of this size; anything larger is not read.
constexpr std::uint32_t kValueBufferSize = 1024;

// An open key that is closed exactly once: explicitly where the steps close it, or, should
// anything unforeseen leave the function early, on the way out.
class OpenedKey {
public:
    OpenedKey(platform::RegistryStore& registry, KeyHandle handle)
        : registry_(registry), handle_(handle) {}
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;
    ~OpenedKey() { close(); }

    KeyHandle handle() const { return handle_; }

    // A failing close changes nothing, so its result is not looked at.
    void close() {
        if (open_)
            registry_.closeKey(handle_);
        open_ = false;
    }

private:
    platform::RegistryStore& registry_;
    KeyHandle handle_;
    bool open_ = true;
};

// "&h" and two uppercase hexadecimal digits a byte, from the last byte to the first: the bytes of
// a number stored least significant first, read as the number.
std::string hexadecimalText(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "&h";
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        const auto value = static_cast<unsigned char>(*byte);
        text += kDigits[value >> 4];
        text += kDigits[value & 0x0F];
    }
    return text;
}

} // namespace

RegistryValueReader::RegistryValueReader(platform::RegistryStore& registry) : registry_(registry) {}

bool RegistryValueReader::GetKeyValue(std::int32_t& KeyRoot, std::string& KeyName,
                                      std::string& SubKeyRef, std::string& KeyVal) {
    // The key is opened with KEY_READ alone. This reader only ever reads, and asking also for the
    // rights to set values, create subkeys and create links (0x2003F) is refused to an ordinary
    // user below HKEY_LOCAL_MACHINE, which would make every lookup fail for such a user.
    KeyHandle handle = 0;
    if (registry_.openKey(KeyRoot, KeyName, 0, KEY_READ, handle) != ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }
    OpenedKey key(registry_, handle);

    std::vector<char> buffer(kValueBufferSize, '\0');
    std::uint32_t size = kValueBufferSize;
    ValueType type = 0;
    const ResultCode queried =
        registry_.queryValue(key.handle(), SubKeyRef, type, buffer.data(), size);
    // A store that claims more bytes than the buffer holds has not read the value into it.
    if (queried != ERROR_SUCCESS || size > kValueBufferSize) {
        KeyVal.clear();
        key.close();
        return false;
    }

    // A value of 0 bytes has no last byte to look at: the key is closed, then the caller hears of
    // an invalid argument.
    if (size == 0) {
        key.close();
        throw forms::RuntimeError(forms::RuntimeError::InvalidProcedureCall);
    }

    // At most one final NUL is dropped, whatever the type, and no byte past the size is looked at.
    std::uint32_t keptSize = size;
    if (buffer[keptSize - 1] == '\0')
        --keptSize;
    const std::string kept(buffer.data(), keptSize);

    if (type == REG_SZ)
        KeyVal = kept;
    else if (type == REG_DWORD)
        KeyVal = hexadecimalText(kept);
    // A value of any other type is read but leaves KeyVal as it was.

    key.close();
    return true;
}
