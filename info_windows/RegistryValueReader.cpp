#include "info_windows/RegistryValueReader.h"

#include "forms/AnsiText.h"
#include "forms/RuntimeError.h"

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
QString hexadecimalText(const QByteArray& bytes) {
    QString text = QStringLiteral("&h");
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        text += QStringLiteral("%1")
                    .arg(static_cast<unsigned char>(bytes.at(i)), 2, 16, QChar(u'0'))
                    .toUpper();
    return text;
}

} // namespace

RegistryValueReader::RegistryValueReader(platform::RegistryStore& registry) : registry_(registry) {}

bool RegistryValueReader::GetKeyValue(std::int32_t& KeyRoot, QString& KeyName, QString& SubKeyRef,
                                      QString& KeyVal) {
    // The key is opened with KEY_READ alone. This reader only ever reads, and asking also for the
    // rights to set values, create subkeys and create links (0x2003F) is refused to an ordinary
    // user below HKEY_LOCAL_MACHINE, which would make every lookup fail for such a user.
    // Names travel as copies in the ANSI code page, and each variable gets its copy back after
    // the call, as every text handed to a Windows-style routine does.
    const QByteArray ansiKeyName = forms::toAnsi(KeyName);
    KeyHandle handle = 0;
    const ResultCode opened = registry_.openKey(KeyRoot, ansiKeyName, 0, KEY_READ, handle);
    KeyName = forms::fromAnsi(ansiKeyName);
    if (opened != ERROR_SUCCESS) {
        KeyVal = QString();
        return false;
    }
    OpenedKey key(registry_, handle);

    QByteArray buffer(kValueBufferSize, '\0');
    std::uint32_t size = kValueBufferSize;
    ValueType type = 0;
    const QByteArray ansiValueName = forms::toAnsi(SubKeyRef);
    const ResultCode queried =
        registry_.queryValue(key.handle(), ansiValueName, type, buffer.data(), size);
    SubKeyRef = forms::fromAnsi(ansiValueName);
    // A store that claims more bytes than the buffer holds has not read the value into it.
    if (queried != ERROR_SUCCESS || size > kValueBufferSize) {
        KeyVal = QString();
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
    qsizetype keptSize = size;
    if (buffer.at(keptSize - 1) == '\0')
        --keptSize;
    const QByteArray kept = buffer.left(keptSize);

    if (type == REG_SZ)
        KeyVal = forms::fromAnsi(kept);
    else if (type == REG_DWORD)
        KeyVal = hexadecimalText(kept);
    // A value of any other type is read but leaves KeyVal as it was.

    key.close();
    return true;
}
