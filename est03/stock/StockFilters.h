#pragma once
// The stock window's filter state as the query handlers read it: every control value and
// private field a handler consults, by value. The window fills it from its controls before
// a run; the batch front end fills it from its options. Code fields keep the edit's text,
// converted by the handler that reads it, so a text that is not a number fails there with
// the platform's conversion error, as the window's own conversion would.

#include "platform/text/DateTime.h"

#include <QString>

namespace vorna::est03::stock {

struct StockFilters
{
    // Code fields: "0" means all; in the chamber and contract fields -1 means none.
    QString empresa = QStringLiteral("0");      // edt_empresa
    QString almoxarifado = QStringLiteral("0"); // Edt_Almoxarifado
    QString linha = QStringLiteral("0");        // edLinha
    QString camara = QStringLiteral("0");       // edCamara
    QString contrato = QStringLiteral("0");     // edContrato
    QString conservacao = QStringLiteral("0");  // edtConservacao
    QString produto = QStringLiteral("0");      // EdtProduto

    // Product classes of "E" labels: chkTendal (CCO), chkDesossa (CSO), chkMiudos (MIU),
    // chkSubProduto (SUB). "G" labels count only with Tendal.
    bool tendal = true;
    bool desossa = true;
    bool miudos = true;
    bool subProduto = true;

    // Dates in days; 0 is an empty date edit.
    bool periodo = false;           // Chk_Periodo
    text::Days dataInicial = 0;     // DT_Inicial
    text::Days dataFinal = 0;       // DT_Final
    bool dataEmbalagem = false;     // chk_dataEmbalagem
    text::Days embalagemInicio = 0; // DT_EmbalagemInicio
    text::Days embalagemFim = 0;    // DT_EmbalagemFim
    text::Days dataBase = 0;        // edtDataBase (date and time)

    QString diasEstoqueIni = QStringLiteral("0");    // EdtDiasEstoqueIni
    QString diasEstoqueFim = QStringLiteral("9999"); // EdtDiasEstoqueFim

    bool somenteDisponivel = false; // chkListarSomenteCaixasDisponivel
    int producaoBloqueada = 0;      // grpbxProducaoBloqueada: 0 list, 1 leave out, 2 only them
    int quebra = 0;                 // cmbQuebra item
    int tipoRelatorio = 1;          // rgTipoRelatorio: 0 analytic, 1 synthetic
    int ordenacao = 0;              // rgOrdenacao: 0 by code, 1 by description
    bool agruparEnderecadas = false; // chkAgruparEnderecadas

    // Chamber-address grouping (cmbQuebra item 14).
    QString endereco = QStringLiteral("0"); // Edt_Endereco
    bool estruturaEnderecoVisivel = false;  // Pnl_EstruturaEndereco shown
    QString camaraRua;                      // Edt_CamaraRua
    QString camaraColuna;                   // Edt_CamaraColuna
    QString camaraNivel;                    // Edt_CamaraNivel
    QString camaraApto;                     // Edt_CamaraApto

    // Private fields the run derives from the controls.
    double v_sequencialLinha = 0; // SEQUENCIAL_LINHA of the typed line; 0 when none
    double vUtilizaFiltroLote = 0;
    double vUtilizaFiltroSIF = 0;
    double vUtilizaFiltroEspecieMovimento = 0;
    double vUtilizaFiltroMixProduto = 0;
    double vUtilizaFiltroDataBase = 0;
    QString V_Id_EnderecoAlmoxarifado = QStringLiteral("0");
};

} // namespace vorna::est03::stock
