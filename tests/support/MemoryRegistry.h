#pragma once

#include "platform/registry/RegistryStore.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

// A registry in memory that holds exactly the keys and values a test gives it, each value with its
// type and its bytes as stored. Like the real registry it matches key paths and value names
// without regard to case, fills no more than the caller's buffer, and can refuse an open that asks
// for rights it will not grant. It records what was asked of it so that a test can tell which
// values were read, with which access, and whether every opened key was closed again. Nothing
// that a caller does through RegistryStore changes its contents.
class MemoryRegistry : public platform::RegistryStore {
public:
    using KeyHandle = platform::winreg::KeyHandle;
    using ValueType = platform::winreg::ValueType;
    using AccessRights = platform::winreg::AccessRights;

    // Rights that change a key; below HKEY_LOCAL_MACHINE an ordinary user is refused them.
    static constexpr AccessRights KEY_SET_VALUE = 0x0002;
    static constexpr AccessRights KEY_CREATE_SUB_KEY = 0x0004;
    static constexpr AccessRights KEY_CREATE_LINK = 0x0020;
    static constexpr AccessRights kWriteRights =
        KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK;

    // A key with no values (the key of a value set below exists without this).
    void addKey(KeyHandle root, const QString& path);
    // Stores (or replaces) a value; its key comes into being with it.
    void setValue(KeyHandle root, const QString& path, const QString& name, ValueType type,
                  const QByteArray& bytes);
    // From now on an open that asks for any of these rights answers ERROR_ACCESS_DENIED.
    void refuseAccess(AccessRights rights);

    int openKeyCount() const { return int(openKeys_.size()); }
    // Each query as "key path\value name", spelled as the caller asked, in the order asked.
    QStringList queriedValues() const { return queriedValues_; }
    // The access rights of every open, in the order asked.
    QList<AccessRights> requestedAccess() const { return requestedAccess_; }

    platform::winreg::ResultCode openKey(KeyHandle root, const std::string& path,
                                         std::uint32_t options, AccessRights access,
                                         KeyHandle& key) override;
    platform::winreg::ResultCode queryValue(KeyHandle key, const std::string& name, ValueType& type,
                                            char* buffer, std::uint32_t& size) override;
    platform::winreg::ResultCode closeKey(KeyHandle key) override;

private:
    struct Value {
        ValueType type = 0;
        QByteArray bytes;
    };
    struct Key {
        QHash<QString, Value> values; // by case-folded name
    };
    struct OpenKey {
        QString identity;
        QString spelledPath; // as the caller spelled it, for queriedValues()
    };

    static QString identity(KeyHandle root, const QString& path);

    QHash<QString, Key> keys_; // by identity(): root and case-folded path
    QHash<KeyHandle, OpenKey> openKeys_;
    KeyHandle nextHandle_ = 0x100;
    AccessRights refusedRights_ = 0;
    QStringList queriedValues_;
    QList<AccessRights> requestedAccess_;
};
