#pragma once

#include <QString>

// The product keys and uninstall entries of the suite in the registry store, written by the
// installer and removed by the uninstaller. Failed writes are passed over.
class TProductRegistry {
public:
    static constexpr const char* ProductKeyRoot = "SOFTWARE\\Tolvar Software\\";
    static constexpr const char* UninstallKeyRoot =
        "software\\microsoft\\windows\\currentversion\\uninstall\\";
    static constexpr const char* Version = "1.6";
    static constexpr const char* UninstallProgram = "Uninstall";

    // The product key is deleted with its contents and made anew with Version and Path.
    static void RegisterProduct(const QString& name, const QString& path);
    // The uninstall entry of a product (its name's extension dropped), only when its product
    // key can be made: DisplayName and UninstallString = folder's "Uninstall" + " " + name.
    static void RegisterUninstall(const QString& folder, const QString& name);

    static bool ProductExists(const QString& name);
    // "Path" of the product key, blanks trimmed; empty when missing.
    static QString ProductPath(const QString& name);
    static void DeleteProduct(const QString& name);
    static void DeleteUninstallEntry(const QString& name);

    static QString ProductKey(const QString& name);
    static QString UninstallKey(const QString& name);
};
