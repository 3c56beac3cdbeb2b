#pragma once

// Names the application to the desktop: the application id that matches the
// installed .desktop file (taskbars and notification servers look the name and
// icon up there) and the names and version Qt reports: call right after the
// QApplication exists. The icon of windows that set none of their own comes
// apart: looking it up in the icon theme reads the disk, which the window's
// first picture need not wait for.
namespace DesktopIdentity {
void apply();
void applyIcon();
}
