#pragma once
// What one run of the stock report needs, by value and without a widget: the filters, the
// grouping and report type, the lists as typed, the descriptions the header prints beside
// each code, and what the run derives from them (the list flags, the line's key, the header
// texts). The window fills one from its fields; the batch program from its options.

#include "est03/stock/StockFilters.h"

#include <QString>

namespace vorna::est03::stock {

/// The descriptions shown beside the code fields, as the header prints them after the code.
struct StockDescriptions
{
    QString empresa;      // Label4
    QString almoxarifado; // lbl_AlmoxarifadoDescricao
    QString linha;        // lblLinha
    QString camara;       // lblCamara
    QString contrato;     // lblContrato
    QString conservacao;  // txtConservacao
    QString produto;      // Label8
    QString endereco;     // Lbl_Endereco
};

struct StockRequest
{
    /// The filter fields and the report's choices; the run fills its derived fields
    /// (v_sequencialLinha and the list flags) and may correct a field as the window would
    /// (the stock age from the period, an empty warehouse or mix as "0").
    StockFilters filtros;

    // The list memos as typed, a value per line: slaughter lots, SIF, movement species.
    QString lotes;
    QString sif;
    QString especies;

    bool mixProduto = false; // ckbMixProduto
    QString mix;             // edtMixProduto
    QString mixDescricao;    // txtMixProduto
    bool dataBase = false;   // ckbDataBase (the date itself is filtros.dataBase)

    StockDescriptions descricoes;

    // Derived by the run: the header texts of the lists ("<Todos>" when empty) and of the mix.
    QString cabecalhoSIF;
    QString cabecalhoEspecieMovimento;
    QString cabecalhoMixProduto;
};

/// A filter field by the name of the window's control, for a refusal to point at.
enum class StockField {
    None,
    DT_Inicial,
    DT_EmbalagemInicio,
    EdtDiasEstoqueIni,
    EdtDiasEstoqueFim,
};

/// A run that cannot go on: the message as the user reads it, with its icon, and the field
/// that should take the focus (when it can).
struct StockRefusal
{
    enum class Icon { Warning, Error, Information };

    QString message;
    Icon icon = Icon::Warning;
    StockField field = StockField::None;
};

} // namespace vorna::est03::stock
