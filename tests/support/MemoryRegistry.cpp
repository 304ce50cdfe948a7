/*
 * Answers registry reads from hash tables that a test fills beforehand. An open turns a root and
 * path into a handle, a query finds the stored bytes through it, and a close drops it, so handles
 * left in the table were never closed. Opens and queries are logged on the way.
 */
#include "MemoryRegistry.h"

#include "QtTexts.h"

#include <cstring>

using namespace platform::winreg;

// Root 5 and path Software\Foo give 5:software\foo, so spellings that differ only in case meet in
// one entry.
QString MemoryRegistry::identity(KeyHandle root, const QString& path) {
    return QString::number(root) + u':' + path.toCaseFolded();
}

void MemoryRegistry::addKey(KeyHandle root, const QString& path) {
    keys_[identity(root, path)];
}

void MemoryRegistry::setValue(KeyHandle root, const QString& path, const QString& name,
                              ValueType type, const QByteArray& bytes) {
    keys_[identity(root, path)].values.insert(name.toCaseFolded(), Value{type, bytes});
}

void MemoryRegistry::refuseAccess(AccessRights rights) {
    refusedRights_ |= rights;
}

namespace {

// A NUL ends a name where the Windows functions read it.
QString spelled(const std::string& ansiName) {
    return fromAnsi(QByteArray(ansiName.c_str()));
}

} // namespace

ResultCode MemoryRegistry::openKey(KeyHandle root, const std::string& path, std::uint32_t options,
                                   AccessRights access, KeyHandle& key) {
    // Logged before the checks, so failed opens count too.
    requestedAccess_.append(access);
    if (root != HKEY_LOCAL_MACHINE && root != HKEY_CURRENT_USER)
        return ERROR_INVALID_HANDLE;
    if (options != 0)
        return ERROR_INVALID_HANDLE;
    const QString spelledPath = spelled(path);
    const QString id = identity(root, spelledPath);
    // Tested before the rights: an absent key answers not found even when the access would be
    // refused.
    if (!keys_.contains(id))
        return ERROR_FILE_NOT_FOUND;
    if ((access & refusedRights_) != 0)
        return ERROR_ACCESS_DENIED;
    // Handles count up and are not reused, so a closed one stays invalid.
    key = nextHandle_++;
    openKeys_.insert(key, OpenKey{id, spelledPath});
    return ERROR_SUCCESS;
}

ResultCode MemoryRegistry::queryValue(KeyHandle key, const std::string& name, ValueType& type,
                                      char* buffer, std::uint32_t& size) {
    const auto open = openKeys_.constFind(key);
    if (open == openKeys_.constEnd())
        return ERROR_INVALID_HANDLE;
    queriedValues_.append(open->spelledPath + u'\\' + spelled(name));

    // The entry exists: openKey stored an identity it had found, and keys are not removed.
    const Key& stored = *keys_.constFind(open->identity);
    const auto value = stored.values.constFind(spelled(name).toCaseFolded());
    if (value == stored.values.constEnd())
        return ERROR_FILE_NOT_FOUND;
    const auto needed = static_cast<std::uint32_t>(value->bytes.size());
    // Five stored bytes against a size of 4 set size to 5 and leave buffer and type untouched.
    if (needed > size) {
        size = needed;
        return ERROR_MORE_DATA;
    }
    type = value->type;
    size = needed;
    if (needed > 0)
        std::memcpy(buffer, value->bytes.constData(), needed);
    return ERROR_SUCCESS;
}

ResultCode MemoryRegistry::closeKey(KeyHandle key) {
    return openKeys_.remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
