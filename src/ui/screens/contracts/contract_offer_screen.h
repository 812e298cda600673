// ContractOfferScreen: the talks with one player over a contract: his details, the club's money, his answer and
// the offer's box; the top bar's action menu drives the negotiation.
#pragma once

#include "app/contracts/contract_offer_view.h"
#include "app/shell/screen_base.h"

#include <QtCore/QVector>
#include <memory>

typedef unsigned short USHORT;

// The header holds these classes by pointer or reference, so declaring their names is enough here;
// a source file that calls into one needs its full header.
class BackgroundLabel;
class ComboBox;
class MoneySpinBox;
class PlayerPersonalDetailsLabel;
class QCheckBox;
class QLabel;
struct ScreenHistoryEntry;

// A screen is built either fresh or from a history entry. Its enable signals tell the top bar
// which negotiation commands may be used, and the bar's commands come back into the public slots;
// openContractOffer makes both sets of connections, so a new command needs a slot, a signal and a
// pair of connects there.
class ContractOfferScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit ContractOfferScreen(QWidget* parent);
    ContractOfferScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~ContractOfferScreen() override;

    void saveHistoryState() override;
    // The screen keeps ownership through m_talks: don't delete the result or keep it beyond the
    // screen, and expect null while no talks have been set.
    ContractOfferTalks* talks() const { return m_talks.get(); }
    ContractOfferTerms terms() const;

signals:
    void openHelpPage(int id);
    void ReloadUpperArea();
    void openBackSlot();
    void openLabelLink(QString link);
    void updateActionMenu(ScreenId screenId, int current_message = -1);
    void enableSubmitOffer(bool val);
    void enableMatchOffer(bool val);
    void enableAskForResponse(bool val);
    // The spelling is shared with UpperArea::enableMeedDemand and used in openContractOffer's
    // connect, so a rename has to cover all three places.
    void enableMeedDemand(bool val);
    void enableResetChanges(bool val);
    void enableSubmitOfferSheet(bool val);

public slots:
    void updateScreen() override;
    void SelectLength(int iNumber);
    void ContinueSlot();
    void CancelSlot();
    void SelectTerminationClause(int iNumber);
    void AskForRespond();
    void MeetDemand();
    void ResetChanges();
    void UpdateContinueButton();
    void SetTwoWay();
    void SetMinorOption();
    void GenerateEvenNumber();
    void MatchOfferSheetSlot();
    void SubmitOfferSheetSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void buildOfferBox();
    void setTerms(const ContractOfferTerms& terms);
    void emitActions(const OfferActionStates& a);
    void layOutSeasons(bool matchMode);

    int m_playerId = -1;
    bool m_firstEntry = true;
    bool m_lengthChanged = false;
    QString m_error;
    std::unique_ptr<ContractOfferTalks> m_talks;
    QString m_shownMessage;  // the message box as the last refresh left it
    PlayerPersonalDetailsLabel* m_details = nullptr;
    BackgroundLabel* m_moneyBox = nullptr;
    BackgroundLabel* m_messageBox = nullptr;
    BackgroundLabel* m_offerBox = nullptr;
    QLabel* m_answer = nullptr;
    QLabel* m_mood = nullptr;
    ComboBox* m_lengthCombo = nullptr;
    ComboBox* m_roleCombo = nullptr;
    ComboBox* m_subRoleCombo = nullptr;
    ComboBox* m_terminationCombo = nullptr;
    QCheckBox* m_twoWay = nullptr;
    QCheckBox* m_minorOption = nullptr;
    QCheckBox* m_noTrade = nullptr;
    QCheckBox* m_noMovement = nullptr;
    QVector<QLabel*> m_seasonLabels;
    QVector<MoneySpinBox*> m_majors;
    QVector<QLabel*> m_minorLabels;
    QVector<MoneySpinBox*> m_minors;
    // The flat list holds two entries per row, so row r has its label at 2*r and its widget at
    // 2*r+1: row 3 is found at 6 and 7. Add or remove both together, or every later row is paired
    // wrongly.
    QVector<QWidget*> m_clauseRows;  // label, widget pairs in row order
    QVector<QLabel*> m_moneyValues;
    void fillMoneyRows();
};
