-- Nulls sort last in an ascending order and first in a descending one, unless the text
-- says NULLS FIRST or NULLS LAST.

-- Codes and names, some null
CREATE TABLE VORNA.CONF_ORDEM (CODIGO NUMBER, NOME VARCHAR2(10))

INSERT INTO VORNA.CONF_ORDEM SELECT 1, 'B' FROM DUAL UNION ALL SELECT 2, NULL FROM DUAL UNION ALL SELECT 3, 'A' FROM DUAL UNION ALL SELECT NULL, 'C' FROM DUAL

-- Ascending: nulls last
SELECT CODIGO FROM VORNA.CONF_ORDEM ORDER BY CODIGO
=> 1
=> 2
=> 3
=> NULL

-- ASC said: nulls last
SELECT CODIGO FROM VORNA.CONF_ORDEM ORDER BY CODIGO ASC
=> 1
=> 2
=> 3
=> NULL

-- Descending: nulls first
SELECT CODIGO FROM VORNA.CONF_ORDEM ORDER BY CODIGO DESC
=> NULL
=> 3
=> 2
=> 1

-- NULLS FIRST as written
SELECT CODIGO FROM VORNA.CONF_ORDEM ORDER BY CODIGO NULLS FIRST
=> NULL
=> 1
=> 2
=> 3

-- DESC NULLS LAST as written
SELECT CODIGO FROM VORNA.CONF_ORDEM ORDER BY CODIGO DESC NULLS LAST
=> 3
=> 2
=> 1
=> NULL

-- Each key of a list gets its own default
SELECT NOME, CODIGO FROM VORNA.CONF_ORDEM ORDER BY NOME DESC, CODIGO
=> NULL | 2
=> 'C' | NULL
=> 'B' | 1
=> 'A' | 3

-- A key by position
SELECT NOME FROM VORNA.CONF_ORDEM ORDER BY 1
=> 'A'
=> 'B'
=> 'C'
=> NULL

-- A window's order puts nulls where the query's does
SELECT CODIGO, ROW_NUMBER() OVER (ORDER BY CODIGO) FROM VORNA.CONF_ORDEM ORDER BY 2
=> 1 | 1
=> 2 | 2
=> 3 | 3
=> NULL | 4

-- A descending window order puts them first
SELECT NOME, ROW_NUMBER() OVER (ORDER BY NOME DESC) N FROM VORNA.CONF_ORDEM ORDER BY N
=> NULL | 1
=> 'C' | 2
=> 'B' | 3
=> 'A' | 4

-- The order of a compound query
SELECT CODIGO FROM VORNA.CONF_ORDEM UNION SELECT 5 FROM DUAL ORDER BY 1 DESC
=> NULL
=> 5
=> 3
=> 2
=> 1
