#pragma once

class QDialog;
class QHBoxLayout;
class QVBoxLayout;

// The previews' window frame: a vertical layout without margins whose first row is the
// 36-pixel button bar. Returns the bar's row for the caller's buttons; the caller adds the
// picture area to `window`'s layout below it.
QHBoxLayout* AddPreviewTopBar(QDialog* window, QVBoxLayout*& windowLayout);
