#pragma once
// The members of the stock query family and what sets each one apart: its kind, the
// synthetic query whose current row an analytic member reads, and how that row ties the
// member's boxes to it. The handlers are written once over this table.

#include <QString>

#include <vector>

namespace vorna::est03::stock {

enum class MemberKind {
    Synthetic,      // one row per group and product
    Analytic,       // the boxes of a master row
    Addressed,      // the boxes of a master row that have a chamber
    ChamberAddress, // Q_CamaraEndereco: synthetic or box rows by TIPO_RELATORIO
};

/// What of the master row, beyond its product, restricts an analytic member's boxes.
enum class MasterTie {
    None,               // the product alone
    Line,               // SEQUENCIAL_LINHA
    Contract,           // ID_ORDEM_VENDA, or no contract
    ProductionDate,     // DATA_PRODUCAO
    ProductionDateSif,  // DATA_PRODUCAO, and CODIGO_SIF for the SIF grouping
    Chamber,            // CODIGO_CAMARA, or no chamber
    LineTraceability,   // SEQUENCIAL_LINHA and RASTREABILIDADE_ORIGINAL
    Warehouse,          // CODIGO_ALMOXARIFADO
};

struct StockMember
{
    QString name;
    MemberKind kind;
    QString master; // empty for the synthetic members
    MasterTie tie = MasterTie::None;
    bool expiryOrderings = false;       // orders by expiry date for cmbQuebra item 7
    bool bindsBlockedProduction = false; // a synthetic handler that binds FILTRA_PROD_BLOQ
    bool tendalOnly = false;            // class "CCO" only: binds P_TENDAL alone

    bool isAnalytic() const { return kind == MemberKind::Analytic || kind == MemberKind::Addressed; }
    /// The plain analytic members but the chamber grouping's carry "AND V.ID_CAMARA IS NULL"
    /// for chkAgruparEnderecadas.
    bool groupsAddressed() const { return kind == MemberKind::Analytic && tie != MasterTie::Chamber; }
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
