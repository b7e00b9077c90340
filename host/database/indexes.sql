-- Secondary indexes of the large tables, created once their rows are in (a bulk load is
-- several times faster without them). They serve the report's statements:
--   * the analytic members look boxes up by product and production date once per printed
--     row (V.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO, V.DATA_PRODUCAO = :P_DATA);
--   * the shared filter block narrows by warehouse (and through it the company), chamber,
--     address, contract, production period and packing period;
--   * the grouped stock queries read the boxes in stock (neither cancelled nor shipped) of
--     the warehouses of a company: IX_LOTE_ENTRADA_EM_ESTOQUE holds only those boxes, by
--     warehouse, label kind and product, with the columns the groupings count, weigh and
--     split by chamber, so such a query never reads the table. SQLite uses a partial index
--     only where the statement says CANCELADO = 0 AND EXPEDIDO = 0 itself; a base-date
--     position (shipped boxes included) goes through IX_LOTE_ENTRADA_ALMOXARIFADO. The
--     flags end the column list so that the index covers the statement (3.40 does not
--     count the index's WHERE as columns it holds);
--   * the slaughter-line, nomenclature and separation-lot groupings reach quartering and
--     automatic-production rows by the box id;
--   * the slaughter-lot filter goes the other way: from the lot numbers of the IN-list to the
--     lots, their slaughter records and the quartering rows of those records, whose box ids
--     the statement keeps.
-- Every other join of the templates goes from the box to a primary key.

CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_LOTE_ENTRADA_PRODUTO"
    ON "VORNA_PCP.LOTE_ENTRADA" (SEQUENCIAL_PRODUTO, DATA_PRODUCAO);
CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_LOTE_ENTRADA_ALMOXARIFADO"
    ON "VORNA_PCP.LOTE_ENTRADA" (CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO);
CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_LOTE_ENTRADA_EM_ESTOQUE"
    ON "VORNA_PCP.LOTE_ENTRADA" (CODIGO_ALMOXARIFADO, TIPO_ETIQUETA, SEQUENCIAL_PRODUTO,
                                 DATA_PRODUCAO, ID_CAMARA, PESO, QUANTIDADE, ID_ORDEM_VENDA,
                                 CANCELADO, EXPEDIDO)
    WHERE CANCELADO = 0 AND EXPEDIDO = 0;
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

-- Unique: a box is one quarter of one half-carcass, so it has one quartering record at most.
CREATE UNIQUE INDEX IF NOT EXISTS "VORNA_PCP.IX_QUARTEIO_LOTE_ENTRADA"
    ON "VORNA_PCP.QUARTEIO" (ID_LOTE_ENTRADA);
CREATE INDEX IF NOT EXISTS "VORNA_PCP.IX_QUARTEIO_REGISTRO_ABATE"
    ON "VORNA_PCP.QUARTEIO" (ID_REGISTRO_ABATE);
CREATE INDEX IF NOT EXISTS "VORNA_PEC.IX_REGISTRO_ABATE_LOTE"
    ON "VORNA_PEC.REGISTRO_ABATE" (ID_LOTE_ABATE);
CREATE INDEX IF NOT EXISTS "VORNA_PEC.IX_LOTE_ABATE_NUMERO"
    ON "VORNA_PEC.LOTE_ABATE" (NUMERO_LOTE);
CREATE UNIQUE INDEX IF NOT EXISTS "VORNA_PCP.IX_PRODUCAO_AUTOMATICA_LOTE_ENTRADA"
    ON "VORNA_PCP.PRODUCAO_AUTOMATICA" (ID_LOTE_ENTRADA);
