#pragma once

#include "pageid.h"
#include "unitsystem.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

struct BagDimensions;
class ClickLabel;
class PagePrinter;
class PageWindow;
class QLabel;
class QRadioButton;
class QSlider;
class TextLabel;

// The main window: the control panel with the photograph, the two sliders, the
// page buttons and the unit choice. It owns the application state and the five
// page windows, and runs every procedure that ties them together:
//   slider events      -> CalculateBag: value labels on three windows + diagram
//   option buttons     -> the unit switch: unit labels, ranges, positions
//   page buttons       -> the page sequence: HideForms, place, show
//   minimise / restore -> HideForms / show the current page again
class Main : public QMainWindow {
    Q_OBJECT

public:
    // `printer` replaces the system's default printer (tests); null for the real one.
    explicit Main(PagePrinter *printer = nullptr);
    ~Main() override;

    void CalculateBag();
    void HideForms();
    void UpdateLabels();

    PageWindow *page(PageId id) const { return m_pages[static_cast<int>(id) - 1].get(); }
    std::optional<PageId> currentPage() const { return CurrentPage; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void buildShortcuts();
    void printShownPage();
    void startUp();
    void showPage(PageId id);
    // What screen readers hear of the sliders and the unit choice.
    void describeSliders(const BagDimensions &bag, const QString &unit);
    void switchUnits(UnitSystem target);
    void showAbout();
    UnitSystem unitSystem() const;

    std::unique_ptr<PagePrinter> m_ownPrinter;
    PagePrinter *m_printer = nullptr;
    std::array<std::unique_ptr<PageWindow>, 5> m_pages;

    // Application state.
    std::optional<PageId> CurrentPage;
    QString UnitText;
    double ConvertedDiameter = 0;
    double ConvertedLength = 0;

    // Controls named as designed.
    TextLabel *Diameter = nullptr;
    TextLabel *Length = nullptr;
    QLabel *lbl1 = nullptr;
    QLabel *lbl2 = nullptr;
    QSlider *DiameterSlider = nullptr;
    QSlider *LengthSlider = nullptr;
    QRadioButton *optMetric = nullptr;
    QRadioButton *optImperial = nullptr;
};
