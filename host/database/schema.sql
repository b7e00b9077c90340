-- Demo plant database: the host's objects that the stock report reads, as SQLite tables.
--
-- Conventions the engine relies on:
--   * the Oracle name SCHEMA.OBJECT is one quoted identifier ("VORNA_PCP.LOTE_ENTRADA");
--   * dates are REAL days since 30/12/1899 with the time of day as fraction, declared DATE
--     so that the engine knows the column is a date;
--   * numbers are NUMBER (INTEGER for keys), weights REAL kilograms, texts VARCHAR2(n);
--   * flags are NUMBER(1) holding 0 or 1.
-- Nothing here calls a custom SQL function, so any sqlite3 client can read the file.
-- Secondary indexes of the large tables live in indexes.sql (created after a bulk load).

CREATE TABLE DUAL (
    DUMMY VARCHAR2(1)
);
INSERT INTO DUAL (DUMMY) VALUES ('X');

---------------------------------------------------------------------------------------------
-- VORNA: session rows written by the host, company permissions
---------------------------------------------------------------------------------------------

-- VORNA.VORNA_SESSION, the parameter rows the host leaves for the library, belongs to one
-- session: it is in session.sql.

-- Which companies a database user may see (VORNA.PERMISSAO_EMPRESA). A row for the user
-- wins over a row for PUBLIC; without a row every registered company is allowed.
CREATE TABLE "VORNA.USUARIO_EMPRESA" (
    USUARIO        VARCHAR2(30) NOT NULL,
    CODIGO_EMPRESA NUMBER NOT NULL,
    PERMITIDO      NUMBER(1) DEFAULT 1 NOT NULL,
    PRIMARY KEY (USUARIO, CODIGO_EMPRESA)
);

-- Password-protected roles (SET ROLE ... IDENTIFIED BY): the SHA-256 of the password in
-- hexadecimal, never the password itself. A role without a row cannot be enabled.
CREATE TABLE "VORNA.PAPEL_SENHA" (
    PAPEL       VARCHAR2(30) PRIMARY KEY,
    HASH_SENHA  VARCHAR2(64) NOT NULL
);

---------------------------------------------------------------------------------------------
-- VORNA_FIS: companies and the online accounting's inconsistencies
---------------------------------------------------------------------------------------------

CREATE TABLE "VORNA_FIS.EMPRESA" (
    CODIGO_EMPRESA INTEGER PRIMARY KEY,
    RAZAO_SOCIAL   VARCHAR2(100) NOT NULL,
    NOME_FANTASIA  VARCHAR2(60),
    CNPJ           VARCHAR2(18),
    CIDADE         VARCHAR2(60),
    UF             VARCHAR2(2),
    EMPRESA_PADRAO NUMBER(1) DEFAULT 0 NOT NULL, -- the session's company until one is set
    LOGOTIPO       BLOB                          -- Windows bitmap file image
);

-- VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO, what one session's online accounting found, is
-- in session.sql.

---------------------------------------------------------------------------------------------
-- VORNA_MAT: warehouses, chambers and their addresses, materials, movement species
---------------------------------------------------------------------------------------------

CREATE TABLE "VORNA_MAT.ALMOXARIFADO" (
    CODIGO_ALMOXARIFADO INTEGER PRIMARY KEY,
    CODIGO_EMPRESA      NUMBER NOT NULL REFERENCES "VORNA_FIS.EMPRESA",
    NOME                VARCHAR2(60) NOT NULL,
    ATIVO               NUMBER(1) DEFAULT 1 NOT NULL
);
CREATE INDEX "VORNA_MAT.IX_ALMOXARIFADO_EMPRESA" ON "VORNA_MAT.ALMOXARIFADO" (CODIGO_EMPRESA);

-- A cold chamber. CODIGO_CAMARA is the code users type. A chamber with a positional
-- address structure fills, for some of its five address parts, where the part starts in
-- the address description (POSICAO_*, 1-based) and how many characters it takes (TAMANHO_*).
CREATE TABLE "VORNA_MAT.CAMARA" (
    ID_CAMARA            INTEGER PRIMARY KEY,
    CODIGO_CAMARA        NUMBER NOT NULL UNIQUE,
    NUMERO_CAMARA        NUMBER,
    DESCRICAO            VARCHAR2(60),
    CODIGO_ALMOXARIFADO  NUMBER NOT NULL REFERENCES "VORNA_MAT.ALMOXARIFADO",
    NAO_DISPONIVEL_VENDA NUMBER(1),
    POSICAO_CAMARA       NUMBER,
    TAMANHO_CAMARA       NUMBER,
    POSICAO_RUA          NUMBER,
    TAMANHO_RUA          NUMBER,
    POSICAO_COLUNA       NUMBER,
    TAMANHO_COLUNA       NUMBER,
    POSICAO_NIVEL        NUMBER,
    TAMANHO_NIVEL        NUMBER,
    POSICAO_APTO         NUMBER,
    TAMANHO_APTO         NUMBER
);
CREATE INDEX "VORNA_MAT.IX_CAMARA_ALMOXARIFADO" ON "VORNA_MAT.CAMARA" (CODIGO_ALMOXARIFADO);

-- A storage position. BUSCA is the address code users type (unique in the plant).
CREATE TABLE "VORNA_MAT.ENDERECO_ALMOXARIFADO" (
    ID_ENDERECO_ALMOXARIFADO INTEGER PRIMARY KEY,
    CODIGO_ALMOXARIFADO      NUMBER NOT NULL REFERENCES "VORNA_MAT.ALMOXARIFADO",
    ID_CAMARA                NUMBER REFERENCES "VORNA_MAT.CAMARA",
    BUSCA                    NUMBER NOT NULL UNIQUE,
    DESCRICAO                VARCHAR2(60) NOT NULL,
    ATIVO                    NUMBER(1) DEFAULT 1 NOT NULL
);
CREATE INDEX "VORNA_MAT.IX_ENDERECO_CAMARA" ON "VORNA_MAT.ENDERECO_ALMOXARIFADO" (ID_CAMARA);

CREATE TABLE "VORNA_MAT.FAMILIA" (
    CODIGO_FAMILIA INTEGER PRIMARY KEY,
    NOME           VARCHAR2(60) NOT NULL
);

CREATE TABLE "VORNA_MAT.GRUPO" (
    CODIGO_GRUPO   INTEGER PRIMARY KEY,
    CODIGO_FAMILIA NUMBER NOT NULL REFERENCES "VORNA_MAT.FAMILIA",
    NOME           VARCHAR2(60) NOT NULL
);

CREATE TABLE "VORNA_MAT.MATERIAL" (
    CODIGO_MATERIAL INTEGER PRIMARY KEY,
    DESCRICAO       VARCHAR2(100) NOT NULL,
    CODIGO_FAMILIA  NUMBER NOT NULL REFERENCES "VORNA_MAT.FAMILIA",
    CODIGO_GRUPO    NUMBER NOT NULL REFERENCES "VORNA_MAT.GRUPO",
    UNIDADE         VARCHAR2(3) DEFAULT 'KG' NOT NULL
);

-- Movement species: why a box entered stock (production, transfer, return...).
CREATE TABLE "VORNA_MAT.ESPECIE" (
    CODIGO_ESPECIE VARCHAR2(5) PRIMARY KEY,
    DESCRICAO      VARCHAR2(60) NOT NULL
);

---------------------------------------------------------------------------------------------
-- VORNA_VEN: product lines, products, mixes, sales orders, sales parameters
---------------------------------------------------------------------------------------------

CREATE TABLE "VORNA_VEN.LINHA" (
    SEQUENCIAL_LINHA INTEGER PRIMARY KEY,
    CODIGO_LINHA     VARCHAR2(10) NOT NULL UNIQUE,
    DESCRICAO        VARCHAR2(60) NOT NULL
);

CREATE TABLE "VORNA_VEN.TIPO_CONSERVACAO" (
    ID_TIPO_CONSERVACAO INTEGER PRIMARY KEY,
    DESCRICAO           VARCHAR2(40) NOT NULL
);

-- A finished product. CODIGO_PRODUTO holds digits only (the templates read it through
-- TO_NUMBER). TIPO_CLASSIFICACAO is the class of its "E" labels: CCO (bone-in, "Tendal"),
-- CSO (boneless, "Desossa"), MIU (offal, "Miúdos"), SUB (by-products).
CREATE TABLE "VORNA_VEN.PRODUTO" (
    SEQUENCIAL_PRODUTO  INTEGER PRIMARY KEY,
    CODIGO_PRODUTO      VARCHAR2(20) NOT NULL UNIQUE,
    DESCRICAO           VARCHAR2(100) NOT NULL,
    SEQUENCIAL_LINHA    NUMBER NOT NULL REFERENCES "VORNA_VEN.LINHA",
    ID_TIPO_CONSERVACAO NUMBER REFERENCES "VORNA_VEN.TIPO_CONSERVACAO",
    CODIGO_MATERIAL     NUMBER REFERENCES "VORNA_MAT.MATERIAL",
    TIPO_CLASSIFICACAO  VARCHAR2(3) CHECK (TIPO_CLASSIFICACAO IN ('CCO', 'CSO', 'MIU', 'SUB')),
    DIAS_VALIDADE       NUMBER,  -- shelf life in days from production
    PESO_MEDIO_CAIXA    REAL,    -- nominal kilograms of a box
    PECAS_POR_CAIXA     NUMBER
);
CREATE INDEX "VORNA_VEN.IX_PRODUTO_LINHA" ON "VORNA_VEN.PRODUTO" (SEQUENCIAL_LINHA);
CREATE INDEX "VORNA_VEN.IX_PRODUTO_CONSERVACAO" ON "VORNA_VEN.PRODUTO" (ID_TIPO_CONSERVACAO);

CREATE TABLE "VORNA_VEN.PRODUTO_MIX" (
    ID_PRODUTO_MIX INTEGER PRIMARY KEY,
    DESCRICAO      VARCHAR2(60) NOT NULL
);

CREATE TABLE "VORNA_VEN.PRODUTO_MIX_ITEM" (
    ID_PRODUTO_MIX_ITEM INTEGER PRIMARY KEY,
    ID_PRODUTO_MIX      NUMBER NOT NULL REFERENCES "VORNA_VEN.PRODUTO_MIX",
    SEQUENCIAL_PRODUTO  NUMBER NOT NULL REFERENCES "VORNA_VEN.PRODUTO",
    UNIQUE (ID_PRODUTO_MIX, SEQUENCIAL_PRODUTO)
);

-- Sales order (contract). Order 0 is the plant's "no contract" order for stock production.
CREATE TABLE "VORNA_VEN.ORDEM_VENDA" (
    ID_ORDEM_VENDA            INTEGER PRIMARY KEY,
    CODIGO_EMPRESA            NUMBER REFERENCES "VORNA_FIS.EMPRESA",
    DESCRICAO                 VARCHAR2(100) NOT NULL,
    NUMERO_REFERENCIA_CLIENTE VARCHAR2(30), -- the customer's own reference of the order
    DATA_EMISSAO              DATE,
    ID_DESTINO_ABATE          NUMBER REFERENCES "VORNA_PEC.DESTINO_ABATE"
);
CREATE INDEX "VORNA_VEN.IX_ORDEM_VENDA_EMPRESA" ON "VORNA_VEN.ORDEM_VENDA" (CODIGO_EMPRESA);

CREATE TABLE "VORNA_VEN.PARAMETROS" (
    CODIGO_EMPRESA      INTEGER PRIMARY KEY REFERENCES "VORNA_FIS.EMPRESA",
    ALMOXARIFADO_PADRAO NUMBER REFERENCES "VORNA_MAT.ALMOXARIFADO"
);

---------------------------------------------------------------------------------------------
-- VORNA_PEC: cattle purchase, slaughter lots and records, slaughter lines, destinations
---------------------------------------------------------------------------------------------

CREATE TABLE "VORNA_PEC.DESTINO_ABATE" (
    ID_DESTINO_ABATE INTEGER PRIMARY KEY,
    DESCRICAO        VARCHAR2(60) NOT NULL,
    FORMATACAO_LOTE  VARCHAR2(30) -- separation-lot label pattern (see ETIQUETA_LOTE)
);

CREATE TABLE "VORNA_PEC.LINHA_ABATE" (
    ID_LINHA_ABATE     INTEGER PRIMARY KEY,
    CODIGO_LINHA_ABATE NUMBER NOT NULL UNIQUE,
    DESCRICAO          VARCHAR2(60) NOT NULL
);

CREATE TABLE "VORNA_PEC.NOMENCLATURA_ABATE" (
    ID_NOMENCLATURA_ABATE INTEGER PRIMARY KEY,
    CODIGO_NOMENCLATURA   NUMBER NOT NULL UNIQUE,
    DESCRICAO             VARCHAR2(60) NOT NULL,
    ID_LINHA_ABATE        NUMBER REFERENCES "VORNA_PEC.LINHA_ABATE"
);

CREATE TABLE "VORNA_PEC.ORDEM_COMPRA_GADO" (
    ID_ORDEM_COMPRA_GADO INTEGER PRIMARY KEY,
    CODIGO_EMPRESA       NUMBER NOT NULL REFERENCES "VORNA_FIS.EMPRESA",
    NUMERO_ORDEM         NUMBER NOT NULL,
    DATA_COMPRA          DATE NOT NULL,
    PROPRIEDADE          VARCHAR2(60),
    QUANTIDADE_CABECAS   NUMBER
);
CREATE INDEX "VORNA_PEC.IX_ORDEM_COMPRA_GADO_EMPRESA" ON "VORNA_PEC.ORDEM_COMPRA_GADO" (CODIGO_EMPRESA);

CREATE TABLE "VORNA_PEC.LOTE_ABATE" (
    ID_LOTE_ABATE        INTEGER PRIMARY KEY,
    ID_ORDEM_COMPRA_GADO NUMBER NOT NULL REFERENCES "VORNA_PEC.ORDEM_COMPRA_GADO",
    NUMERO_LOTE          NUMBER NOT NULL,
    DATA                 DATE NOT NULL,   -- slaughter day
    SEQUENCIA            NUMBER NOT NULL, -- order of the lot on its day
    QUANTIDADE_ANIMAIS   NUMBER
);
CREATE INDEX "VORNA_PEC.IX_LOTE_ABATE_ORDEM" ON "VORNA_PEC.LOTE_ABATE" (ID_ORDEM_COMPRA_GADO);

-- One slaughtered animal. The "_B" columns describe the second half-carcass when it went
-- to another slaughter line or nomenclature than the first; null means "as the first".
CREATE TABLE "VORNA_PEC.REGISTRO_ABATE" (
    ID_REGISTRO_ABATE       INTEGER PRIMARY KEY,
    ID_LOTE_ABATE           NUMBER NOT NULL REFERENCES "VORNA_PEC.LOTE_ABATE",
    SEQUENCIA_ABATE         NUMBER NOT NULL,
    DATA_ABATE              DATE NOT NULL,
    ID_LINHA_ABATE          NUMBER REFERENCES "VORNA_PEC.LINHA_ABATE",
    ID_LINHA_ABATE_B        NUMBER REFERENCES "VORNA_PEC.LINHA_ABATE",
    ID_NOMENCLATURA_ABATE   NUMBER REFERENCES "VORNA_PEC.NOMENCLATURA_ABATE",
    ID_NOMENCLATURA_ABATE_B NUMBER REFERENCES "VORNA_PEC.NOMENCLATURA_ABATE",
    PESO_BANDA_A            REAL,
    PESO_BANDA_B            REAL
);

---------------------------------------------------------------------------------------------
-- VORNA_PCP: production parameters, production tables, separation lots, boxes, quartering
---------------------------------------------------------------------------------------------

CREATE TABLE "VORNA_PCP.PARAMETROS" (
    CODIGO_EMPRESA              INTEGER PRIMARY KEY REFERENCES "VORNA_FIS.EMPRESA",
    IMPRIME_LOTE_ABATE_TESTEIRA NUMBER(1) DEFAULT 0 NOT NULL,
    MASCARA_RASTREABILIDADE     VARCHAR2(30) -- '9' takes a digit of the code, others print as they stand
);

-- The day's production table of a company and its items, one item per product.
CREATE TABLE "VORNA_PCP.TABELA_PCP" (
    ID_TABELA_PCP  INTEGER PRIMARY KEY,
    CODIGO_EMPRESA NUMBER NOT NULL REFERENCES "VORNA_FIS.EMPRESA",
    DATA_PRODUCAO  DATE NOT NULL,
    DESCRICAO      VARCHAR2(60)
);

CREATE TABLE "VORNA_PCP.ITEM_TABELA_PCP" (
    ID_ITEM_TABELA_PCP INTEGER PRIMARY KEY,
    ID_TABELA_PCP      NUMBER NOT NULL REFERENCES "VORNA_PCP.TABELA_PCP",
    CODIGO_EMPRESA     NUMBER NOT NULL REFERENCES "VORNA_FIS.EMPRESA",
    SEQUENCIAL_PRODUTO NUMBER NOT NULL REFERENCES "VORNA_VEN.PRODUTO",
    ID_ORDEM_VENDA     NUMBER REFERENCES "VORNA_VEN.ORDEM_VENDA",
    RASTREABILIDADE    VARCHAR2(30), -- traceability code, digits as stored
    UNIQUE (ID_TABELA_PCP, SEQUENCIAL_PRODUTO)
);

CREATE TABLE "VORNA_PCP.LOTE_SEPARACAO" (
    ID_LOTE_SEPARACAO INTEGER PRIMARY KEY,
    CODIGO_EMPRESA    NUMBER NOT NULL REFERENCES "VORNA_FIS.EMPRESA",
    DATA_LOTE         DATE NOT NULL,
    SEQUENCIA_LOTE    NUMBER NOT NULL
);

-- Labels printed ahead of production for a product of a separation lot.
CREATE TABLE "VORNA_PCP.PRE_ETIQUETA" (
    ID_PRE_ETIQUETA    INTEGER PRIMARY KEY,
    ID_LOTE_SEPARACAO  NUMBER NOT NULL REFERENCES "VORNA_PCP.LOTE_SEPARACAO",
    ID_TABELA_PCP      NUMBER NOT NULL REFERENCES "VORNA_PCP.TABELA_PCP",
    SEQUENCIAL_PRODUTO NUMBER NOT NULL REFERENCES "VORNA_VEN.PRODUTO",
    DATA_IMPRESSAO     DATE
);

-- A labelled box ("E" label) or carcass-quarter tag ("G" label).
CREATE TABLE "VORNA_PCP.LOTE_ENTRADA" (
    ID_LOTE_ENTRADA          INTEGER PRIMARY KEY,
    TIPO_ETIQUETA            VARCHAR2(1) NOT NULL CHECK (TIPO_ETIQUETA IN ('E', 'G')),
    NUMERO_CAIXA             NUMBER NOT NULL,
    SEQUENCIAL_PRODUTO       NUMBER NOT NULL REFERENCES "VORNA_VEN.PRODUTO",
    CODIGO_ALMOXARIFADO      NUMBER NOT NULL REFERENCES "VORNA_MAT.ALMOXARIFADO",
    ID_CAMARA                NUMBER REFERENCES "VORNA_MAT.CAMARA",
    ID_ENDERECO_ALMOXARIFADO NUMBER REFERENCES "VORNA_MAT.ENDERECO_ALMOXARIFADO",
    ID_PALLET                NUMBER,
    ID_ORDEM_VENDA           NUMBER REFERENCES "VORNA_VEN.ORDEM_VENDA",
    ID_TABELA_PCP            NUMBER REFERENCES "VORNA_PCP.TABELA_PCP",
    ID_ITEM_TABELA_PCP       NUMBER REFERENCES "VORNA_PCP.ITEM_TABELA_PCP",
    ID_NOMENCLATURA_ABATE    NUMBER REFERENCES "VORNA_PEC.NOMENCLATURA_ABATE",
    CODIGO_SIF               NUMBER,
    ESPECIE_MOVIMENTO        VARCHAR2(5) REFERENCES "VORNA_MAT.ESPECIE",
    PESO                     REAL,   -- kilograms; null when the scale reading was lost
    QUANTIDADE               NUMBER, -- pieces in the box
    DATA_PRODUCAO            DATE NOT NULL,
    DATA_ETIQUETA            DATE NOT NULL, -- labelling (packing) date and time
    DATA_VALIDADE            DATE,
    DATA_MOVIMENTACAO_SAIDA  DATE,          -- when it left stock (shipped or cancelled)
    CANCELADO                NUMBER(1) DEFAULT 0 NOT NULL,
    EXPEDIDO                 NUMBER(1) DEFAULT 0 NOT NULL,
    BLOQUEADO                NUMBER(1) DEFAULT 0 NOT NULL,
    LIBERADO_ENTRADA         NUMBER(1) DEFAULT 1 NOT NULL,
    LIBERADO_SAIDA           NUMBER(1) DEFAULT 0 NOT NULL
);

-- Boxes read on the line from a pre-label of a separation lot.
CREATE TABLE "VORNA_PCP.PRODUCAO_AUTOMATICA" (
    ID_PRODUCAO_AUTOMATICA INTEGER PRIMARY KEY,
    ID_LOTE_ENTRADA        NUMBER NOT NULL REFERENCES "VORNA_PCP.LOTE_ENTRADA",
    ID_PRE_ETIQUETA        NUMBER NOT NULL REFERENCES "VORNA_PCP.PRE_ETIQUETA",
    NUMERO_BALANCA         NUMBER
);

-- Which half-carcass (BANDA 1 or 2; null on old records, read as 1) a box came from. A box
-- is one quarter of one half-carcass: one record per box at most (unique in indexes.sql), so
-- the groupings that reach a box through it count the box once.
CREATE TABLE "VORNA_PCP.QUARTEIO" (
    ID_QUARTEIO       INTEGER PRIMARY KEY,
    ID_LOTE_ENTRADA   NUMBER NOT NULL REFERENCES "VORNA_PCP.LOTE_ENTRADA",
    ID_REGISTRO_ABATE NUMBER NOT NULL REFERENCES "VORNA_PEC.REGISTRO_ABATE",
    BANDA             NUMBER(1)
);

---------------------------------------------------------------------------------------------
-- VORNA.V_POSICAO_ETIQUETA: one row per label with its product, as the report reads it.
-- A plain join on keys, so SQLite flattens it into each statement and the filters on its
-- columns reach the indexes of the box table.
---------------------------------------------------------------------------------------------

CREATE VIEW "VORNA.V_POSICAO_ETIQUETA" AS
SELECT L.ID_LOTE_ENTRADA          AS ID,
       L.TIPO_ETIQUETA            AS TIPO,
       P.TIPO_CLASSIFICACAO       AS TIPO_CLASSIFICACAO,
       L.CANCELADO                AS CANCELADO,
       L.EXPEDIDO                 AS EXPEDIDO,
       L.LIBERADO_ENTRADA         AS LIBERADO_ENTRADA,
       L.LIBERADO_SAIDA           AS LIBERADO_SAIDA,
       L.BLOQUEADO                AS BLOQUEADO,
       P.CODIGO_PRODUTO           AS CODIGO_PRODUTO,
       L.SEQUENCIAL_PRODUTO       AS SEQUENCIAL_PRODUTO,
       P.DESCRICAO                AS DESCRICAO_PRODUTO,
       P.CODIGO_MATERIAL          AS CODIGO_MATERIAL,
       L.PESO                     AS PESO,
       L.QUANTIDADE               AS QUANTIDADE,
       L.NUMERO_CAIXA             AS NUMERO_CAIXA,
       L.DATA_PRODUCAO            AS DATA_PRODUCAO,
       L.DATA_ETIQUETA            AS DATA_ETIQUETA,
       L.DATA_VALIDADE            AS DATA_VALIDADE,
       L.DATA_MOVIMENTACAO_SAIDA  AS DATA_MOVIMENTACAO_SAIDA,
       L.CODIGO_SIF               AS CODIGO_SIF,
       P.SEQUENCIAL_LINHA         AS SEQUENCIAL_LINHA,
       L.ID_ORDEM_VENDA           AS ID_ORDEM_VENDA,
       L.CODIGO_ALMOXARIFADO      AS CODIGO_ALMOXARIFADO,
       L.ID_CAMARA                AS ID_CAMARA,
       L.ID_ENDERECO_ALMOXARIFADO AS ID_ENDERECO_ALMOXARIFADO,
       L.ID_PALLET                AS ID_PALLET,
       L.ESPECIE_MOVIMENTO        AS ESPECIE_MOVIMENTO,
       P.ID_TIPO_CONSERVACAO      AS ID_TIPO_CONSERVACAO,
       L.ID_NOMENCLATURA_ABATE    AS ID_NOMENCLATURA_ABATE,
       L.ID_ITEM_TABELA_PCP       AS ID_ITEM_TABELA_PCP,
       L.ID_TABELA_PCP            AS ID_TABELA_PCP
  FROM "VORNA_PCP.LOTE_ENTRADA" L
  JOIN "VORNA_VEN.PRODUTO" P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO;
