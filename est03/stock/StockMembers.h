#pragma once
// The members of the stock query family and what sets each one apart: its kind, the
// synthetic query whose current row an analytic member reads, and the keys of that row that
// tie the member's boxes to it. Derived from the table of groupings; the handlers are
// written once over it.

#include "est03/stock/StockGroupings.h"

#include <QString>

#include <vector>

namespace vorna::est03::stock {

enum class MemberKind {
    Synthetic,      // one row per group and product
    Analytic,       // the boxes of a master row
    Addressed,      // the boxes of a master row that have a chamber
    ChamberAddress, // Q_CamaraEndereco: synthetic or box rows by TIPO_RELATORIO
};

struct StockMember
{
    QString name;
    MemberKind kind;
    QString master;              // empty for the synthetic members
    QString plain;               // an addressed member: the plain member it is made from
    std::vector<MasterKey> keys; // analytic members: the master row's keys they apply
    bool sifTie = false;         // binds P_QUEBRA_SIF and P_CODIGO_SIF (the SIF grouping's key)
    bool expiryOrderings = false;       // its text holds the expiry orderings
    bool bindsBlockedProduction = false; // a synthetic handler that binds FILTRA_PROD_BLOQ
    bool tendalOnly = false;            // class "CCO" only: binds P_TENDAL alone

    bool isAnalytic() const { return kind == MemberKind::Analytic || kind == MemberKind::Addressed; }
    /// The master key that switches this clause, or nullptr: such a clause follows the
    /// master row, never the filter field of the same name.
    const MasterKey *keyFor(const char *clause) const;
    /// The plain analytic members but the chamber grouping's carry "AND V.ID_CAMARA IS NULL"
    /// for chkAgruparEnderecadas.
    bool groupsAddressed() const { return kind == MemberKind::Analytic && !keyFor("P_CAMARA"); }
    /// Every member but Q_CamaraEndereco has the slaughter-lot clause.
    bool hasLotClause() const { return kind != MemberKind::ChamberAddress; }
};

/// The thirty-nine members, synthetic ones first.
const std::vector<StockMember> &stockMembers();

/// The member of that name (compared exactly); nullptr when the family has none.
const StockMember *findStockMember(const QString &name);

/// The query outside the family that the filter panel reads: imprime_lote_abate_testeira.
inline const QString kParametrosQuery = QStringLiteral("Q_Parametros");

} // namespace vorna::est03::stock
