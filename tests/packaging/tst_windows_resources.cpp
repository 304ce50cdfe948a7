// The resource script that packaging/ makes for the Windows program file is compiled here with
// the MinGW resource compiler, and the compiled resources are read back field by field: the icon
// group and its icons, against the bytes of the application icon itself, and the version block.
// A Windows build compiles the same script, so what passes here is what the program file holds.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>
#include <utility>

namespace {

constexpr quint16 iconType = 3;       // one image of an icon
constexpr quint16 iconGroupType = 14; // an icon made of such images
constexpr quint16 versionType = 16;

// Little-endian reads that throw, and so fail the test, instead of reading past the end.
class Bytes {
public:
    explicit Bytes(QByteArray data) : data_(std::move(data)) {}
    qsizetype size() const { return data_.size(); }
    bool has(qsizetype offset, qsizetype count) const {
        return offset >= 0 && count >= 0 && offset + count <= data_.size();
    }
    quint16 u16(qsizetype offset) const {
        if (!has(offset, 2))
            throw std::out_of_range("a field runs past the end");
        return static_cast<quint16>(quint8(data_[offset]) | quint8(data_[offset + 1]) << 8);
    }
    quint32 u32(qsizetype offset) const { return u16(offset) | quint32(u16(offset + 2)) << 16; }
    QByteArray mid(qsizetype offset, qsizetype count) const {
        if (!has(offset, count))
            throw std::out_of_range("data runs past the end");
        return data_.mid(offset, count);
    }
    // A NUL-terminated UTF-16 text; `end` receives the offset just after its NUL.
    QString text16(qsizetype offset, qsizetype* end) const {
        QString text;
        for (quint16 unit; (unit = u16(offset)) != 0; offset += 2)
            text.append(QChar(unit));
        *end = offset + 2;
        return text;
    }

private:
    QByteArray data_;
};

qsizetype alignedTo4(qsizetype offset) {
    return (offset + 3) & ~qsizetype(3);
}

// One compiled resource with a numeric type and name (the only kind this script makes; a named
// one is kept with number 0 and its name, so that it shows up as unexpected).
struct Resource {
    quint16 type = 0;
    quint16 name = 0;
    QString textName;
    QByteArray data;
};

// A resource type or name in a compiled resource header: 0xFFFF and a number, or a text.
quint16 readId(const Bytes& bytes, qsizetype* offset, QString* text) {
    if (bytes.u16(*offset) == 0xFFFF) {
        const quint16 number = bytes.u16(*offset + 2);
        *offset += 4;
        return number;
    }
    *text = bytes.text16(*offset, offset);
    return 0;
}

// The resources of a .res file: a sequence of entries, each a header (data size, header size,
// type, name, then fixed fields) and its data, every one starting on a 4-byte boundary. The
// first entry is an empty marker and is skipped.
QList<Resource> readResources(const Bytes& bytes) {
    QList<Resource> resources;
    for (qsizetype entry = 0; entry < bytes.size();) {
        const quint32 dataSize = bytes.u32(entry);
        const quint32 headerSize = bytes.u32(entry + 4);
        if (headerSize < 8)
            throw std::out_of_range("a resource header shorter than its own size fields");
        qsizetype offset = entry + 8;
        Resource resource;
        QString typeText;
        resource.type = readId(bytes, &offset, &typeText);
        resource.name = readId(bytes, &offset, &resource.textName);
        resource.data = bytes.mid(entry + headerSize, dataSize);
        if (dataSize != 0 || resource.type != 0)
            resources.append(resource);
        entry = alignedTo4(entry + headerSize + dataSize);
    }
    return resources;
}

// One node of a version block: length, value length, type (1 for text), key, value, children.
struct VersionNode {
    QString key;
    bool isText = false;
    QByteArray value;
    QList<VersionNode> children;

    const VersionNode* child(const QString& childKey) const {
        for (const VersionNode& node : children)
            if (node.key == childKey)
                return &node;
        return nullptr;
    }
    QString text() const {
        QString result;
        for (qsizetype i = 0; i + 1 < value.size(); i += 2) {
            const auto unit = static_cast<quint16>(quint8(value[i]) | quint8(value[i + 1]) << 8);
            if (unit == 0)
                break;
            result.append(QChar(unit));
        }
        return result;
    }
};

VersionNode readVersionNode(const Bytes& bytes, qsizetype offset) {
    const quint16 length = bytes.u16(offset);
    if (length < 6)
        throw std::out_of_range("a version node shorter than its own fields");
    const quint16 valueLength = bytes.u16(offset + 2);
    VersionNode node;
    node.isText = bytes.u16(offset + 4) == 1;
    qsizetype position = offset + 6;
    node.key = bytes.text16(position, &position);
    position = alignedTo4(position);
    // A text value's length counts 16-bit units, any other value's counts bytes.
    const qsizetype valueBytes = node.isText ? 2 * valueLength : valueLength;
    node.value = bytes.mid(position, valueBytes);
    position = alignedTo4(position + valueBytes);
    const qsizetype end = offset + length;
    while (position < end) {
        node.children.append(readVersionNode(bytes, position));
        position = alignedTo4(position + bytes.u16(position));
    }
    return node;
}

// The entry of image `index` in an icon file: size, colour count, planes, bits, bytes, offset.
struct IconEntry {
    int width, height, colours, planes, bits;
    QByteArray image;
};

IconEntry iconFileEntry(const Bytes& ico, int index) {
    const qsizetype entry = 6 + 16 * index;
    const quint16 sizes = ico.u16(entry);
    const quint16 coloursAndReserved = ico.u16(entry + 2);
    return {
        sizes & 0xFF,       sizes >> 8,         coloursAndReserved & 0xFF,
        ico.u16(entry + 4), ico.u16(entry + 6), ico.mid(ico.u32(entry + 12), ico.u32(entry + 8))};
}

} // namespace

class TestWindowsResources : public QObject {
    Q_OBJECT

private:
    QList<Resource> resources_;
    QByteArray icon_;

    QList<const Resource*> ofType(quint16 type) const {
        QList<const Resource*> found;
        for (const Resource& resource : resources_)
            if (resource.type == type)
                found.append(&resource);
        return found;
    }
    const Resource* find(quint16 type, quint16 name) const {
        for (const Resource& resource : resources_)
            if (resource.type == type && resource.name == name && resource.textName.isEmpty())
                return &resource;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase();
    void iconGroup();
    void iconImages_data();
    void iconImages();
    void versionBlock();
};

void TestWindowsResources::initTestCase() {
    const QString script = qEnvironmentVariable("KELMORAN_RESOURCE_SCRIPT");
    QFile iconFile(qEnvironmentVariable("KELMORAN_ICON"));
    QVERIFY2(iconFile.open(QIODevice::ReadOnly), qPrintable(iconFile.fileName()));
    icon_ = iconFile.readAll();

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString compiled = directory.filePath(QStringLiteral("kelmoran.res"));
    QProcess windres;
    windres.setProcessChannelMode(QProcess::MergedChannels);
    // The plain C preprocessor is enough: the script includes no header.
    windres.start(QStringLiteral("i686-w64-mingw32-windres"),
                  {QStringLiteral("--preprocessor=cpp"), QStringLiteral("-i"), script,
                   QStringLiteral("-O"), QStringLiteral("res"), QStringLiteral("-o"), compiled});
    QVERIFY2(windres.waitForStarted(),
             "i686-w64-mingw32-windres cannot be started (Debian: binutils-mingw-w64-i686)");
    QVERIFY(windres.waitForFinished(60000));
    QVERIFY2(windres.exitStatus() == QProcess::NormalExit && windres.exitCode() == 0,
             windres.readAll().constData());

    QFile res(compiled);
    QVERIFY(res.open(QIODevice::ReadOnly));
    try {
        resources_ = readResources(Bytes(res.readAll()));
    } catch (const std::out_of_range& error) {
        QFAIL(qPrintable(QStringLiteral("unreadable compiled resources: %1").arg(error.what())));
    }
    for (const Resource& resource : resources_)
        QVERIFY2(resource.textName.isEmpty(),
                 qPrintable(QStringLiteral("unexpected named resource %1").arg(resource.textName)));
}

// The program file's icon is group 1, the only group, of exactly the icons 30001 and 30002,
// which are the only icon images in the file.
void TestWindowsResources::iconGroup() {
    const QList<const Resource*> groups = ofType(iconGroupType);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first()->name, quint16(1));

    const Bytes group(groups.first()->data);
    QCOMPARE(group.size(), 6 + 2 * 14);
    QCOMPARE(group.u16(0), quint16(0));
    QCOMPARE(group.u16(2), quint16(1)); // an icon, not a cursor
    QCOMPARE(group.u16(4), quint16(2));
    QCOMPARE(group.u16(6 + 12), quint16(30001));
    QCOMPARE(group.u16(6 + 14 + 12), quint16(30002));

    QSet<quint16> images;
    for (const Resource* image : ofType(iconType))
        images.insert(image->name);
    QCOMPARE(images, (QSet<quint16>{30001, 30002}));
}

void TestWindowsResources::iconImages_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("id");

    QTest::newRow("16x16") << 0 << 16 << 30001;
    QTest::newRow("32x32") << 1 << 32 << 30002;
}

// Each icon holds the bytes of the application icon's image of its size, and its entry in the
// group describes that image as the icon file does.
void TestWindowsResources::iconImages() {
    QFETCH(int, entry);
    QFETCH(int, size);
    QFETCH(int, id);

    const Bytes ico(icon_);
    const IconEntry original = iconFileEntry(ico, entry);
    QCOMPARE(original.width, size);
    QCOMPARE(original.height, size);

    const Resource* image = find(iconType, quint16(id));
    QVERIFY2(image, "the icon is missing");
    QVERIFY2(image->data == original.image, "the icon's bytes differ from the icon file's image");

    const Resource* groupResource = find(iconGroupType, 1);
    QVERIFY(groupResource);
    const Bytes group(groupResource->data);
    const qsizetype at = 6 + 14 * entry;
    QCOMPARE(int(group.u16(at) & 0xFF), size);
    QCOMPARE(int(group.u16(at) >> 8), size);
    QCOMPARE(int(group.u16(at + 2) & 0xFF), original.colours);
    QCOMPARE(int(group.u16(at + 4)), original.planes);
    QCOMPARE(int(group.u16(at + 6)), original.bits);
    QCOMPARE(qsizetype(group.u32(at + 8)), original.image.size());
    QCOMPARE(int(group.u16(at + 12)), id);
}

// One version block: file and product version 1.0.0.0, one string table for U.S. English in
// Unicode with exactly the six texts, and the translation entry that points to that table.
void TestWindowsResources::versionBlock() {
    const QList<const Resource*> blocks = ofType(versionType);
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks.first()->name, quint16(1));

    VersionNode root;
    try {
        root = readVersionNode(Bytes(blocks.first()->data), 0);
    } catch (const std::out_of_range& error) {
        QFAIL(qPrintable(QStringLiteral("unreadable version block: %1").arg(error.what())));
    }
    QCOMPARE(root.key, QStringLiteral("VS_VERSION_INFO"));

    const Bytes fixed(root.value);
    QCOMPARE(fixed.size(), 13 * 4);
    QCOMPARE(fixed.u32(0), quint32(0xFEEF04BD));  // the fixed part's signature
    QCOMPARE(fixed.u32(8), quint32(0x00010000));  // file version 1.0 ...
    QCOMPARE(fixed.u32(12), quint32(0));          // ... .0.0
    QCOMPARE(fixed.u32(16), quint32(0x00010000)); // product version 1.0 ...
    QCOMPARE(fixed.u32(20), quint32(0));          // ... .0.0
    QCOMPARE(fixed.u32(36), quint32(1));          // an application

    const VersionNode* strings = root.child(QStringLiteral("StringFileInfo"));
    QVERIFY2(strings, "no StringFileInfo");
    QCOMPARE(strings->children.size(), 1);
    const VersionNode& table = strings->children.first();
    QCOMPARE(table.key, QStringLiteral("040904B0"));
    QMap<QString, QString> texts;
    for (const VersionNode& value : table.children) {
        QVERIFY2(value.isText, qPrintable(value.key));
        QVERIFY2(!texts.contains(value.key), qPrintable(value.key));
        texts.insert(value.key, value.text());
    }
    const QMap<QString, QString> expected{
        {QStringLiteral("CompanyName"), QStringLiteral("Company")},
        {QStringLiteral("ProductName"), QStringLiteral("Kelmoran")},
        {QStringLiteral("FileVersion"), QStringLiteral("1.00")},
        {QStringLiteral("ProductVersion"), QStringLiteral("1.00")},
        {QStringLiteral("InternalName"), QStringLiteral("Kelmoran")},
        {QStringLiteral("OriginalFilename"), QStringLiteral("Kelmoran.exe")},
    };
    QCOMPARE(texts, expected);

    const VersionNode* variables = root.child(QStringLiteral("VarFileInfo"));
    QVERIFY2(variables, "no VarFileInfo");
    const VersionNode* translation = variables->child(QStringLiteral("Translation"));
    QVERIFY2(translation, "no Translation");
    const Bytes languages(translation->value);
    QCOMPARE(languages.size(), 4);
    QCOMPARE(languages.u16(0), quint16(0x0409)); // U.S. English
    QCOMPARE(languages.u16(2), quint16(1200));   // Unicode
}

QTEST_GUILESS_MAIN(TestWindowsResources)
#include "tst_windows_resources.moc"
