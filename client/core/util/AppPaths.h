#pragma once

#include <QString>

namespace lumivra {

// The folder for this installation's own files (session, preferences). Tests
// point it at a temporary folder with setAppDataDirForTesting.
QString appDataDir();
void setAppDataDirForTesting(const QString &path);

} // namespace lumivra
