-- Objects private to one connection, created when the host functions are registered on it.
-- What a session writes lives here and nowhere in the plant file: several programs share one
-- file, and a user who may only read it still runs every report.
--
-- VORNA.VORNA_SESSION: the parameter rows the host leaves for the library ("*BDE*" + key),
-- read and deleted by the library on the same connection. Another program's rows are never
-- seen, nor deleted.

CREATE TEMP TABLE IF NOT EXISTS "VORNA.VORNA_SESSION" (
    NAME    VARCHAR2(100) NOT NULL,
    C_VALUE VARCHAR2(4000),
    N_VALUE NUMBER
);

-- VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO: what the session's online accounting found,
-- written by PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA, listed by the error dialog and
-- emptied by it (a global temporary table on the production database).

CREATE TEMP TABLE IF NOT EXISTS "VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO" (
    CODIGO_EMPRESA NUMBER,
    DATA           DATE,
    CHAVE          NUMBER,
    ESPECIE        VARCHAR2(30),
    DOCUMENTO      VARCHAR2(30),
    DESCRICAO_ERRO VARCHAR2(4000)
);

-- VORNA.CLAUSULA_IN: the IN-list rows a session writes and then reads in its own queries (a
-- global temporary table on the production database). The library sends numbers and dates
-- as text under the session's national settings ('12,5', '15/12/2026 08:30:00'); the
-- trigger turns such text into the engine's number and day values with TO_NUMBER and
-- TO_DATE, which follow those settings and fail on text that is not one.

CREATE TEMP TABLE IF NOT EXISTS "VORNA.CLAUSULA_IN" (
    CHAVE    NUMBER NOT NULL,
    NUMERO   NUMBER,
    DATA     DATE,
    CARACTER VARCHAR2(4000)
);

CREATE INDEX IF NOT EXISTS temp."VORNA.IX_CLAUSULA_IN_CHAVE" ON "VORNA.CLAUSULA_IN" (CHAVE);

CREATE TEMP TRIGGER IF NOT EXISTS "VORNA.TG_CLAUSULA_IN_CONVERTE"
AFTER INSERT ON "VORNA.CLAUSULA_IN"
WHEN typeof(NEW.NUMERO) = 'text' OR typeof(NEW.DATA) = 'text'
BEGIN
    UPDATE "VORNA.CLAUSULA_IN"
       SET NUMERO = CASE WHEN typeof(NUMERO) = 'text' THEN TO_NUMBER(NUMERO) ELSE NUMERO END,
           DATA   = CASE WHEN typeof(DATA) = 'text' THEN TO_DATE(DATA) ELSE DATA END
     WHERE rowid = NEW.rowid;
END;
