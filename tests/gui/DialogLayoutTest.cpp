// Every dialog resizes through its layout: at its smallest size nothing is cut off or
// squeezed below its own minimum, it fits a 1600 x 1000 screen at 200 % scale, and made
// larger it grows; no access key reaches two of its controls and every tool button has a
// tooltip. Set QORV_DIALOG_SHOTS to a folder to keep a picture of each dialog as shown,
// smallest and larger.

#include "GuiSupport.h"

#include "card/Card.h"
#include "gui/AboutDlg.h"
#include "gui/LedgerShowsDlg.h"
#include "gui/booking/BattleRoyalDlg.h"
#include "gui/booking/BookCardDlg.h"
#include "gui/booking/CardRunnerDlg.h"
#include "gui/booking/CrewChangeDlg.h"
#include "gui/booking/MatchDlg.h"
#include "gui/booking/OddsDlg.h"
#include "gui/booking/RunSummaryDlg.h"
#include "gui/booking/TextBlockDlg.h"
#include "gui/booking/TournamentDlg.h"
#include "gui/reports/RankingsDlg.h"
#include "gui/reports/TitleHistoryDlg.h"
#include "gui/resources/CommentaryDlg.h"
#include "gui/resources/CommercialDlg.h"
#include "gui/resources/GimmickDlg.h"
#include "gui/resources/LocationDlg.h"
#include "gui/resources/TweakDlg.h"
#include "gui/resources/WeaponDlg.h"
#include "gui/roster/CommentatorDlg.h"
#include "gui/roster/FedOptionsDlg.h"
#include "gui/roster/MoveDlg.h"
#include "gui/roster/MoveLibraryDlg.h"
#include "gui/roster/MovePickerDlg.h"
#include "gui/roster/RefereeDlg.h"
#include "gui/roster/SinglesTitlePickerDlg.h"
#include "gui/roster/TagTitlePickerDlg.h"
#include "gui/roster/TeamDlg.h"
#include "gui/roster/TitleDlg.h"
#include "gui/roster/WrestlerDlg.h"
#include "resources/Commercials.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"

#include "shell/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

#include <filesystem>

using namespace qorv;
using namespace qorv::gui;
using qorv::test::CGuiSeam;

namespace {

// Widgets inside `dialog` that are shown but reach past its edge or are smaller than
// they can be drawn, as "name: why" lines.
QStringList BadlyPlaced(QWidget* dialog) {
    QStringList bad;
    const QRect inside = dialog->rect();
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the child would show inside the dialog, so the pages of a tab
        // widget that are not current are passed over. Child windows are skipped too, because they
        // are not bound to the dialog's area.
        if (!child->isVisibleTo(dialog) || child->isWindow())
            continue;
        const QString name = child->objectName().isEmpty()
                                 ? QString(child->metaObject()->className())
                                 : child->objectName();
        // mapTo carries the child's corner through each parent in between, so a deeply nested
        // widget is measured in the same coordinates as `inside`. In a dialog 400 wide, a child
        // 100 wide fits at x = 300 and is reported at x = 301.
        const QRect where(child->mapTo(dialog, QPoint(0, 0)), child->size());
        // QRect::contains is false for a null rectangle, so a visible child laid out at 0 x 0 is
        // reported here as well.
        if (!inside.contains(where))
            bad << name + ": outside the dialog";
        // Only what the dialog's own layout places: parts of compound widgets (scroll
        // bars, viewports) may be squeezed by their owners.
        const QWidget* parent = child->parentWidget();
        const bool placedByLayout =
            parent && parent->layout() && parent->layout()->indexOf(child) >= 0;
        const QSize least = child->minimumSizeHint();
        // A widget without a hint returns an invalid size and cannot be judged. One with the
        // Ignored horizontal policy tells the layout to disregard its hint, so being narrower is
        // no error. Otherwise one pixel is enough: a hint of 80 x 24 fails at 79 x 24.
        if (placedByLayout && least.isValid() &&
            child->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored &&
            (child->width() < least.width() || child->height() < least.height()))
            bad << name + ": squeezed below its minimum";
    }
    return bad;
}

// The captions with an access key that the user can reach in `dialog`: buttons, check and
// radio boxes, group boxes and the labels that have a buddy.
std::vector<std::string> Captions(QWidget* dialog) {
    std::vector<std::string> captions;
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        // Access keys work per window, so controls that belong to another window under this dialog
        // cannot clash with its own.
        if (!child->isVisibleTo(dialog) || child->window() != dialog)
            continue;
        // Stays empty for other widgets and for labels without a buddy, whose ampersand moves the
        // focus nowhere; empty texts are not collected.
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            text = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(child))
            text = group->title();
        else if (auto* label = qobject_cast<QLabel*>(child); label && label->buddy())
            text = label->text();
        if (!text.isEmpty())
            captions.push_back(text.toStdString());
    }
    return captions;
}

} // namespace

// Each slot builds real dialogs on sample data and hands them to Check one after another. The
// seam, federation, gimmick and card entry are shared by the slots, and init makes them new for
// each one.
class CDialogLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CGuiSeam> m_seam;
    // Declared after the seam, so it is also destroyed before it, as cleanup does by hand.
    std::unique_ptr<CFederation> m_federation;
    std::unique_ptr<CGimmick> m_gimmick;
    // Reused by the booking dialogs, which are told apart only by the m_kind set before each is
    // built.
    CCardEntry m_entry;

    // Takes one dialog through three states: as shown, at its minimum and at twice that. A failed
    // QVERIFY2 returns from Check alone, so the calling slot goes on to its next dialog and one
    // run can report several of them. `name` starts the failure texts and the picture files.
    void Check(QDialog& dialog, const char* name, bool resizable = true) {
        QVERIFY2(dialog.layout(), name);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Keep(dialog, name, "shown");
        // No access key reaches two controls.
        const std::vector<std::string> clashes = MnemonicClashes(Captions(&dialog));
        QStringList clashLines;
        for (const std::string& line : clashes)
            clashLines << QString::fromStdString(line);
        QVERIFY2(clashes.empty(), qPrintable(QString(name) + " keys: " + clashLines.join("; ")));
        const QStringList untipped = qorv::test::MissingToolTips(&dialog);
        QVERIFY2(untipped.isEmpty(),
                 qPrintable(QString(name) + " tooltips: " + untipped.join("; ")));
        // Comes from the layout unless the dialog overrides it, and is the base of both sizes
        // tested below. The limits are the screen halved by the scale: 1600 / 2 = 800 and 1000 / 2
        // = 500. A dialog needing 810 x 400 fails on its width.
        const QSize least = dialog.minimumSizeHint();
        // At 200 % scale every dialog still fits a 1600 x 1000 screen, its buttons in sight.
        QVERIFY2(least.width() <= 800 && least.height() <= 500,
                 qPrintable(
                     QString("%1 needs %2 x %3").arg(name).arg(least.width()).arg(least.height())));
        dialog.resize(least);
        // Layout requests are posted as events; they have to be handled before the children are
        // measured, or old positions would be judged.
        QCoreApplication::processEvents();
        Keep(dialog, name, "small");
        QStringList bad = BadlyPlaced(&dialog);
        QVERIFY2(bad.isEmpty(), qPrintable(QString(name) + " small: " + bad.join("; ")));

        // A dialog of fixed size ends here, having passed the checks at its smallest size.
        if (!resizable)
            return;
        // A minimum of 400 x 300 is tried at 800 x 600. A dialog held back by a maximum size would
        // not reach that, which the comparison of its size after the resize catches.
        const QSize large = least * 2;
        dialog.resize(large);
        QCoreApplication::processEvents();
        Keep(dialog, name, "large");
        QVERIFY2(dialog.size() == large, name);
        bad = BadlyPlaced(&dialog);
        QVERIFY2(bad.isEmpty(), qPrintable(QString(name) + " large: " + bad.join("; ")));
        dialog.hide();
    }
    // Does nothing when the variable is unset or empty. Otherwise the file name joins both parts,
    // such as "about-small.png", so the sizes of one dialog do not overwrite each other.
    static void Keep(QWidget& dialog, const char* name, const char* size) {
        const QString folder = qEnvironmentVariable("QORV_DIALOG_SHOTS");
        if (!folder.isEmpty())
            dialog.grab().save(folder + "/" + name + "-" + size + ".png");
    }

private slots:
    // Qt Test calls this before each slot. The seam has to come first because its constructor
    // makes the temporary program directory that the copies go into, and the gimmick is loaded
    // from its copy there. The dialogs thus edit copies, not the source tree.
    void init() {
        m_seam = std::make_unique<CGuiSeam>();
        const std::filesystem::path data = QORV_SOURCE_DIR "/data";
        const std::filesystem::path dir = m_seam->Path("");
        // The seam has already made these folders, so the copy merges into existing directories
        // and has to be recursive.
        for (const char* sub : {"gimmicks", "commentary", "moves"})
            std::filesystem::copy(data / sub, dir / sub,
                                  std::filesystem::copy_options::overwrite_existing |
                                      std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(data / "com.dat", dir / "com.dat");
        m_federation = std::make_unique<CFederation>();
        QVERIFY(m_federation->Load(QORV_SOURCE_DIR "/data/samples/sample.qfd"));
        m_gimmick = std::make_unique<CGimmick>();
        QVERIFY(m_gimmick->Load(m_seam->Path("gimmicks/Steel Cage.q3g")));
        // One test object serves all slots, so the kind left by an earlier slot has to be wiped.
        m_entry = CCardEntry{};
    }
    // Runs after each slot, also a failed one. The loaded data goes first, while the program
    // directory is still the test's own; the seam then puts the old one back.
    void cleanup() {
        m_gimmick.reset();
        m_federation.reset();
        m_seam.reset();
    }

    // Uses the first record of each sort, so the sample federation needs at least one wrestler,
    // team, title record, commentator and referee.
    void rosterEditors() {
        CFederation& fed = *m_federation;
        {
            // The two pickers take this editor as an argument. Declared after it, they are
            // destroyed before it at the end of the block.
            CWrestlerDlg d(*fed.m_wrestlers[0], fed);
            Check(d, "wrestler");
            CMovePickerDlg moves(d);
            Check(moves, "move-picker");
            CSinglesTitlePickerDlg titles(d, fed);
            Check(titles, "singles-title-picker");
        }
        {
            CTeamDlg d(*fed.m_teams[0], fed);
            Check(d, "team");
            CTagTitlePickerDlg titles(d, fed);
            Check(titles, "tag-title-picker");
        }
        CTitleDlg title(*fed.m_titleRecords[0]);
        Check(title, "title");
        CCommentatorDlg commentator(*fed.m_commentators[0]);
        Check(commentator, "commentator");
        CRefereeDlg referee(*fed.m_referees[0]);
        Check(referee, "referee");
        CMove move;
        CMoveDlg moveDlg(move, {});
        Check(moveDlg, "move");
        CMoveLibraryDlg library(m_seam->Path("moves/moves.qms"), fed);
        Check(library, "move-library");
        CFedOptionsDlg options(fed);
        Check(options, "fed-options");
        CAboutDlg about;
        // False leaves out the doubled size for this dialog.
        Check(about, "about", false);
    }

    void resourceEditors() {
        // Opens the copied file by path, while the location, weapon and tweak dialogs below share
        // the gimmick that init loaded.
        CGimmickDlg gimmick(m_seam->Path("gimmicks/Steel Cage.q3g"));
        Check(gimmick, "gimmick");
        CLocationDlg location(*m_gimmick, 0);
        Check(location, "location");
        CWeaponDlg weapon(*m_gimmick, 0);
        Check(weapon, "weapon");
        CTweakDlg tweak(*m_gimmick);
        Check(tweak, "tweak");
        CCommentaryDlg commentary("default.qcm");
        Check(commentary, "commentary");
        const auto commercials = ReadCommercials(m_seam->Path(""));
        // The result is dereferenced next, so the slot must stop here when nothing could be read.
        QVERIFY(commercials);
        CCommercialDlg commercial(*commercials);
        Check(commercial, "commercial");
    }

    void bookingAndReports() {
        CFederation& fed = *m_federation;
        CBookCardDlg card(fed);
        Check(card, "book-card");
        // Works on the card held by the booking dialog, which therefore has to stay alive until
        // this one is gone.
        COddsDlg odds(card.Card(), fed);
        Check(odds, "odds");
        for (EEntryKind kind : {kSingles, kFourWayTag}) {
            // The kind has to be set before the dialog is built from the entry.
            m_entry.m_kind = kind;
            CMatchDlg match(m_entry, fed);
            Check(match, kind == kSingles ? "match-singles" : "match-four-way-tag");
        }
        {
            m_entry.m_kind = kBattleRoyal;
            CBattleRoyalDlg royal(m_entry, fed);
            Check(royal, "battle-royal");
        }
        {
            m_entry.m_kind = kTournament;
            CTournamentDlg tournament(m_entry, fed);
            Check(tournament, "tournament");
        }
        {
            m_entry.m_kind = kTextBlock;
            CTextBlockDlg text(m_entry);
            Check(text, "text-block");
        }
        {
            m_entry.m_kind = kCrewChange;
            CCrewChangeDlg crew(m_entry, fed);
            Check(crew, "crew-change");
        }
        CCardRunnerDlg runner;
        Check(runner, "card-runner");
        SRunSummary summary;
        // Bold marks, a dash and three stars give the recap both markup and characters outside
        // ASCII to lay out.
        summary.recap = "**A** def. B by pin \u2014 \u2605\u2605\u2605";
        summary.waiting = "The results wait for Save.";
        summary.reportPath = "/shows/a.htm";
        // Declared before the dialog that gets its address, so it outlives it.
        QAction publish("&Publish Site…");
        CRunSummaryDlg results(summary, &publish);
        Check(results, "run-summary");
        CTitleHistoryDlg history(fed);
        Check(history, "title-history");
        CRankingsDlg rankings(fed);
        Check(rankings, "rankings");
        // init puts no file at this path, so the dialog is checked with no shows to list.
        CLedgerShowsDlg shows(m_seam->Path("results/shows.jsonl"));
        Check(shows, "ledger-shows");
    }
};

// The class with Q_OBJECT sits in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(CDialogLayoutTest)
#include "DialogLayoutTest.moc"
