-- Secondary indexes of the large tables, created once their rows are in (a bulk load is
-- several times faster without them). They serve the report's statements:
--   * the analytic members look boxes up by product and production date once per printed
--     row (V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO, V.DATA_PRODUCAO = :P_DATA);
--   * the shared filter block narrows by warehouse (and through it the company), chamber,
--     address, contract, production period and packing period;
--   * the slaughter-line, nomenclature and separation-lot groupings reach quartering and
--     automatic-production rows by the box id.
-- Every other join of the templates goes from the box to a primary key.

CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_LOTE_ENTRADA_PRODUTO"
    ON "VORNA_PCP.LOTE_ENTRADA" (SEQUENCIAL_PRODUTO, DATA_PRODUCAO);
CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_LOTE_ENTRADA_ALMOXARIFADO"
    ON "VORNA_PCP.LOTE_ENTRADA" (CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO);
CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_LOTE_ENTRADA_CAMARA"
    ON "VORNA_PCP.LOTE_ENTRADA" (ID_CAMARA);
CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_LOTE_ENTRADA_ENDERECO"
    ON "VORNA_PCP.LOTE_ENTRADA" (ID_ENDERECO_ALMOXARIFADO);
CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_LOTE_ENTRADA_ORDEM_VENDA"
    ON "VORNA_PCP.LOTE_ENTRADA" (ID_ORDEM_VENDA);
CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_LOTE_ENTRADA_DATA_PRODUCAO"
    ON "VORNA_PCP.LOTE_ENTRADA" (DATA_PRODUCAO);
CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_LOTE_ENTRADA_DATA_ETIQUETA"
    ON "VORNA_PCP.LOTE_ENTRADA" (DATA_ETIQUETA);

CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_QUARTEIO_LOTE_ENTRADA"
    ON "VORNA_PCP.QUARTEIO" (ID_LOTE_ENTRADA);
CREATE UNIQUE INDEX IF NOT EXISTS "VORNA_PCP.IX_PRODUCAO_AUTOMATICA_LOTE_ENTRADA"
    ON "VORNA_PCP.PRODUCAO_AUTOMATICA" (ID_LOTE_ENTRADA);
