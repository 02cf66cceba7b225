#include "AppVersion.h"
#include "ArchiveWindows.h"
#include "ClassMain.h"
#include "ClickMenH.h"
#include "ComplForm.h"
#include "HeapTuning.h"
#include "HTMLfrm.h"
#include "IMGCFrm.h"
#include "NoticeBox.h"
#include "ProgramIniFiles.h"
#include "ProgramSetup.h"
#include "QvVersionMarker.h"
#include "StartupChecks.h"

#include <QApplication>

QV_VERSION_RECORD(QV_FILE_VERSION, QV_PRODUCT_VERSION, "HTML editor", "Quorvo", "Quorvel", "Quorvo");

int main(int argc, char *argv[])
{
    HeapTuning::apply();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(quorvo);
    ProgramSetup::apply(QStringLiteral("Quorvo"));

    // "/CI ": the picture converter alone; its closing ends the program.
    ClassMain::registerStandAlone(CommandLine::StandAlone::CI, [](const QString &start) -> QWidget * {
        return IMGCFrm::createStandAlone(AppVersion::title(), start);
    });

    ClassMain::registerStandAlone(CommandLine::StandAlone::DA, &ArchiveWindows::standAloneExtraction);
    ClassMain::registerStandAlone(CommandLine::StandAlone::AC, &ArchiveWindows::standAloneCreation);

    ProgramIniFiles ini;
    // "/CL ": the single-file runner alone, on the path behind the switch.
    ClassMain::registerStandAlone(CommandLine::StandAlone::CL, [&ini](const QString &path) -> QWidget * {
        return ComplForm::createStandAlone(ini, path);
    });
    ini.setRefusalReporter([](const QString &path) {
        NoticeBox::show(nullptr, NoticeBox::Warning, AppVersion::title(),
                        StartupChecks::unwritableSettingsText(path));
    });
    // The pop-up holder outlives the main window, whose parts bound
    // commands on its items: declared first, it is destroyed last.
    std::unique_ptr<ClickMenH> menus;
    std::unique_ptr<HTMLfrm> mainWindow;
    {
        ClassMain start(ini);
        const ClassMain::Result result = start.Main(CommandLine::fromArguments(app.arguments().mid(1)));
        if (result == ClassMain::Refused)
            return 1;
        if (result == ClassMain::OneShotDone)
            return 0;
        menus = start.takeMenuHolder();
        mainWindow = start.takeMainWindow();
    }
    return app.exec();
}
