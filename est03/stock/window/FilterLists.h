#pragma once
// The list texts the filter fields' searches show. Values taken from other filter fields
// enter a list only as integers, so nothing typed can change what a list runs.

#include <QString>

namespace vorna::est03::stock {

/// The companies the user may see (VORNA.PERMISSAO_EMPRESA).
QString listaEmpresas();
/// The product lines, with "0" " <Todas>".
QString listaLinhas();
/// The chambers, with 0 "  <Todas>" and -1 " <Sem Câmara>".
QString listaCamaras();
/// The sales orders of a company (all for 0), with 0 "  <Todos>" and -1 " <Sem Contrato>".
QString listaContratos(int empresa);
QString listaTiposConservacao();
/// The products of a line and a conservation type (each: all for 0), with "0" "<Todos>".
QString listaProdutos(int linha, int conservacao);
QString listaMixProduto();
/// The warehouse addresses of a warehouse and a chamber (each: all for 0), with their flag.
QString listaEnderecos(int almoxarifado, int camara);
/// The slaughter lots of a company, the latest first.
QString listaLotesAbate(int empresa);
QString listaEspeciesMovimento();

} // namespace vorna::est03::stock
