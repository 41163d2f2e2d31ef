/*
 * Keeps the suite's entries in the machine-wide part of the registry store. A product's key and
 * its uninstall entry lie under separate roots and are written and deleted separately, so a full
 * removal needs both DeleteProduct and DeleteUninstallEntry. The writing and deleting methods
 * catch EIniFileException and return nothing, so a caller has to read back to learn whether they
 * worked.
 */
#include "TProductRegistry.h"

#include "common/PathRoutines.h"
#include "platform/EIniFileException.h"
#include "platform/TRegistry.h"

namespace {

TRegistry Machine() {
    return TRegistry(TRegistry::TRoot::LocalMachine);
}

QString WithoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

} // namespace

QString TProductRegistry::ProductKey(const QString& name) {
    return QLatin1String(ProductKeyRoot) + name;
}

QString TProductRegistry::UninstallKey(const QString& name) {
    return QLatin1String(UninstallKeyRoot) + name;
}

void TProductRegistry::RegisterProduct(const QString& name, const QString& path) {
    const TRegistry registry = Machine();
    try {
        // Deleting first keeps values of an earlier installation from surviving beside the new
        // ones. One try covers all three steps, so an exception in one skips those after it.
        registry.DeleteKey(ProductKey(name));
        registry.WriteString(ProductKey(name), QStringLiteral("Version"), QLatin1String(Version));
        registry.WriteString(ProductKey(name), QStringLiteral("Path"), path);
    } catch (const EIniFileException&) {
    }
}

void TProductRegistry::RegisterUninstall(const QString& folder, const QString& name) {
    const QString product = WithoutExtension(name);
    if (product.isEmpty())
        return;
    const TRegistry registry = Machine();
    const QString command =
        folder.isEmpty() ? QLatin1String(UninstallProgram)
                         : JoinPath(folder, QLatin1String(UninstallProgram)) + u' ' + product;
    try {
        registry.WriteString(UninstallKey(product), QStringLiteral("DisplayName"), product);
        registry.WriteString(UninstallKey(product), QStringLiteral("UninstallString"), command);
    } catch (const EIniFileException&) {
    }
}

bool TProductRegistry::ProductExists(const QString& name) {
    return Machine().KeyExists(ProductKey(name));
}

QString TProductRegistry::ProductPath(const QString& name) {
    return Machine().ReadString(ProductKey(name), QStringLiteral("Path")).trimmed();
}

void TProductRegistry::DeleteProduct(const QString& name) {
    try {
        Machine().DeleteKey(ProductKey(name));
    } catch (const EIniFileException&) {
    }
}

// Takes the name exactly as given. RegisterUninstall drops the extension before it builds the key,
// so an entry made for "kwinto.bin" has to be deleted as "kwinto".
void TProductRegistry::DeleteUninstallEntry(const QString& name) {
    try {
        Machine().DeleteKey(UninstallKey(name));
    } catch (const EIniFileException&) {
    }
}
