/*
 * Gives each photo-picking task the texts and switches its overview window runs with.
 * OverviewSwitchesFor chooses the case, Make fills the struct, and a case then changes the few
 * fields that Make does not take as parameters.
 */
#include "TOverviewCaller.h"

namespace {

// The five bools are positional, so two swapped values still compile; check them against this
// order. ImportButton and CloseQuestion are not set here and keep the struct's defaults.
TOverviewSwitches Make(const char* caption, const char* ok, const char* cancel, const char* help,
                       bool album, bool edit, bool strip, bool closeOnOk, bool confirm,
                       TOverviewResultUse uses) {
    TOverviewSwitches s;
    s.Caption = QString::fromUtf8(caption);
    s.OkText = QString::fromUtf8(ok);
    s.CancelText = QString::fromUtf8(cancel);
    s.HelpTopic = QString::fromUtf8(help);
    s.AlbumSwitch = album;
    s.EditSwitch = edit;
    s.StripSwitch = strip;
    s.CloseOnOk = closeOnOk;
    s.HasConfirm = confirm;
    s.Uses = uses;
    // Every caller picks with plain clicks replacing the selection; only opening a photo
    // lets its album chooser manage albums (open album has no album button at all).
    s.SingleSelection = true;
    s.ChooserManagement = false;
    return s;
}

} // namespace

TOverviewSwitches OverviewSwitchesFor(TOverviewCaller caller) {
    using U = TOverviewResultUse;
    switch (caller) {
    case TOverviewCaller::OpenPhoto: {
        // Read in order: album button on, edit buttons on, no strip, OK closes, no hook.
        TOverviewSwitches s = Make("Open photo", "Open", "Cancel", "15", true, true, false, true,
                                   false, U::ResultList);
        // Has to follow Make, which turns this off.
        s.ChooserManagement = true;
        return s;
    }
    case TOverviewCaller::InsertPhotos:
        return Make("Insert photos", "Insert", "Cancel", "", true, false, false, true, false,
                    U::ResultList);
    case TOverviewCaller::NewSlideshow: {
        TOverviewSwitches s = Make("New Slideshow", "Save Slideshow", "Close", "07", true, false,
                                   true, false, true, U::HookOnly);
        // OK leaves this window open, so it is closed separately, possibly with a strip changed
        // since the last save.
        s.CloseQuestion = QStringLiteral("Slideshow has been changed. Save changes?");
        return s;
    }
    case TOverviewCaller::NewScreensaver:
        // Without a hook the caller reads the strip after the window has closed, so OK must close
        // it.
        return Make("New Screensaver", "Activate screensaver", "Cancel", "07", true, false, true,
                    true, false, U::StripList);
    case TOverviewCaller::ContactSheet:
        return Make("Create contactsheet", "Preview", "Cancel", "07", true, false, true, false,
                    true, U::HookOnly);
    case TOverviewCaller::EmailPhotos:
        return Make("Email photos", "Send by mail...", "Close", "09", true, false, true, true, true,
                    U::HookOnly);
    case TOverviewCaller::OpenAlbum: {
        TOverviewSwitches s =
            Make("Photos", "Open", "Close", "08", false, true, false, true, true, U::HookOnly);
        // The album is fixed by the caller, so there is no album button, but photos can be
        // imported into it.
        s.ImportButton = true;
        return s;
    }
    }
    // Reached only by a value without a case, including a newly added enumerator; it gets the
    // struct's plain defaults.
    return {};
}
