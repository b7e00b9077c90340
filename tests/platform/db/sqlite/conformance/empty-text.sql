-- Empty text is null, as on Oracle: a literal '' and a parameter bound with empty text.

CREATE TABLE VORNA.OBSERVACAO (ID NUMBER, GRUPO VARCHAR2(10), OBS VARCHAR2(20))

INSERT INTO VORNA.OBSERVACAO VALUES (1, 'A', 'primeira')

INSERT INTO VORNA.OBSERVACAO VALUES (2, 'B', '')

-- bind OBS = text
INSERT INTO VORNA.OBSERVACAO VALUES (3, 'A', :OBS)

-- The literal '' is null
SELECT NVL('', 'nulo'), CASE WHEN '' IS NULL THEN 'sim' ELSE 'nao' END FROM DUAL
=> 'nulo' | 'sim'

-- A filter left empty keeps every row
-- bind GRUPO = text
SELECT COUNT(*) FROM VORNA.OBSERVACAO WHERE (:GRUPO IS NULL OR GRUPO = :GRUPO)
=> 3

-- A filter given keeps its rows
-- bind GRUPO = text A
SELECT COUNT(*) FROM VORNA.OBSERVACAO WHERE (:GRUPO IS NULL OR GRUPO = :GRUPO)
=> 2

-- COUNT of a column does not count what was written empty
SELECT COUNT(OBS), COUNT(*) FROM VORNA.OBSERVACAO
=> 1 | 3

-- GROUP BY makes no separate empty group
SELECT NVL(OBS, '-') O, COUNT(*) FROM VORNA.OBSERVACAO GROUP BY OBS ORDER BY OBS
=> 'primeira' | 1
=> '-' | 2

-- An empty text compares with nothing, not even another empty text
SELECT COUNT(*) FROM DUAL WHERE '' = ''
=> 0
