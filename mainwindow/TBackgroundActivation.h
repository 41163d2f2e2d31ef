#pragma once

#include <QString>
#include <functional>

// "Activate background": after a question, the composed photo is rendered to the suite's
// wallpaper file and made the desktop background through the desktop's own tool.
class TBackgroundActivation {
public:
    // Renders the composed photo to the path; false when nothing was written (said why).
    using TWriter = std::function<bool(const QString& path)>;
    // Status slot 1 of the main window.
    using TStatus = std::function<void(const QString& text)>;

    enum class TOutcome { Declined, NotWritten, NotApplied, Activated };

    static TOutcome Run(const TWriter& writer, const TStatus& status);
    // The wallpaper file in the system folder; the desktop gets a fresh copy of it each time.
    static QString WallpaperFile();

    static constexpr const char* QuestionText =
        "Would you like to activate the selected photo as desktopbackground?";
    static constexpr const char* SavingText =
        "Saving photo as desktop background. One moment please...";
    static constexpr const char* ActivatedText = "Photo activated as desktopbackground";
    static constexpr const char* NotAppliedText =
        "The photo could not be made the desktop background: no tool of this desktop "
        "accepted it.";
};
