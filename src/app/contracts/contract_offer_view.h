// The contract offer screen's rules without a window: the salary boxes' rounding and steps, the supplementary
// roles' count, the money box ("TEAM FINANCIAL INFO"), what keeps the salary below his demand, the offer-sheet
// question, and the refresh: the message box, the command states and the fixed widgets. The talks and their
// changes are the contract commands' (commands/contract_offer.h, commands/contract_commands.h).
#pragma once

#include "commands/contract_offer.h"

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

constexpr int kOfferSupplementaryRoles = 9;  // teamRoleText 0 ... 8

// The season salary rounded up: to 100 up to 9,999, 500 up to 99,999, 5,000 up to 999,999, else 10,000.
int32_t roundOfferSalary(int32_t value);
// The spin box's single step for the value.
int32_t offerSalaryStep(int32_t value);


// One row of "TEAM FINANCIAL INFO".
struct OfferMoneyRow
{
    QString caption;
    QString objectName;
    QString value;
    int colour = 0;  // 0 the row's own, 1 red, 2 green
};

// Which negotiation commands are available.
struct OfferActionStates
{
    bool meetDemand = true;
    bool askForResponse = true;
    bool submitOffer = false;
    bool matchOffer = false;
    bool submitOfferSheet = false;
    bool resetChanges = false;
};

// The refresh's outcome for the view: the message box, the command states and the fixed widgets.
struct ContractOfferView
{
    QString message;  // HTML; kept as it was when the refresh leaves the message box unchanged
    bool messageChanged = true;
    int mood = 0;
    bool blocked = false;
    bool matchMode = false;
    OfferActionStates actions;
    bool lengthFixed = false;  // an entry-level length, a junior offer or match mode
    bool twoWayEnabled = true;
    bool twoWayChecked = false;
    bool twoWayForced = false;  // checked and disabled by the refresh
};

QVector<OfferMoneyRow> offerMoneyRows(const ContractOfferTalks& talks);
// The year of the offer's first season, which labels the season boxes: next season for a renewal, and for any
// contract signed once the league's season is over and before the change of season moves the season year on.
int offerStartYear(const ContractOfferTalks& talks);
// What keeps the first season's salary below his demand when the club's money does: the money left, what the
// club's open offers hold of it and how to offer more. Empty when his demand fits.
QString offerSalaryCeilingNote(const ContractOfferTalks& talks);
// The question "Submit Offer Sheet" asks: the compensation his club would get; empty without an offer or league.
QString offerSheetQuestion(const ContractOfferTalks& talks);

// The refresh: the command states and the message box from the talks as they stand. A rule that forbids the offer
// breaks the talks off (commands::breakOffTalks withdraws it). `shownMessage` is the message box as the last
// refresh left it, which stays when only the length changed (or while his age keeps the club from talking).
ContractOfferView refreshContractOffer(ContractOfferTalks& talks, bool lengthChanged,
                                       const QString& shownMessage = QString());
