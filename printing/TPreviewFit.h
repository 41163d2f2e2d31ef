#pragma once

#include <QSize>

// The paper panel of the print preview: as large as the window allows with the printer
// page's proportions, 20 pixels in from the client edges and then shrunk by 2% steps until
// it keeps 40 pixels. A client too small for that gets an empty panel instead of a loop
// that never ends.
QSize PreviewPanelSize(QSize client, QSize printerPage);
