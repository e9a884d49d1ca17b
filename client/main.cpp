#include "app/ThemeLayers.h"
#include "app/VeyApp.h"
#include "core/analytics/FirstOpenReport.h"
#include "core/state/ProviderRegistry.h"
#include "core/supabase/Supabase.h"
#include "core/supabase/BootstrapSupabase.h"
#include "core/supabase/ConfigurationError.h"
#include "core/theme/ThemeProviders.h"

#include "CoroSync.h"

#include <QApplication>
#include <QTimer>

#include <iostream>

int main(int argc, char **argv)
{
    // 1. The toolkit first: every platform service needs it.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivra"));
    QApplication::setOrganizationName(QStringLiteral("Lumivra"));

    // 2. The media player needs no set-up here: the video screens create their
    //    players on demand, so start-up does not wait for the media back end.

    // 3. Configuration and the backend client; without them nothing is shown.
    try {
        lumivra::runSync(lumivra::bootstrapSupabase());
    } catch (const std::exception &error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }

    // 4. There is no system back action to take over on the desktop.

    // 5. Reported in the background; the first frames do not wait for it.
    lumivra::recordFirstOpenIfNeeded();

    // 6. The root. The appearance holders come first, so the first screen
    //    already knows whether a backdrop shows behind it.
    lumivra::themePackProvider();
    lumivra::holidayPackProvider();
    int status = 0;
    {
        lumivra::VeyApp root;
        lumivra::installThemeLayers(root);
        root.show();
        if (const int minimizeAtMs = qEnvironmentVariableIntValue("LUMIVRA_BENCH_MINIMIZE_AT_MS"); minimizeAtMs > 0) {
            // bench/startup: the idle cost of a minimised window.
            QTimer::singleShot(minimizeAtMs, &root, [&root] { root.showMinimized(); });
        }
        status = QApplication::exec();
    }
    // The holders and the client go while the application object still exists.
    lumivra::ProviderRegistry::reset();
    lumivra::shutdownSupabase();
    return status;
}
