-- Qualified names name columns: SCHEMA.TABLE.COLUMN and ALIAS.COLUMN.

-- Chambers
CREATE TABLE VORNA.CONF_CAMARA (CODIGO NUMBER, DESCRICAO VARCHAR2(20))

INSERT INTO VORNA.CONF_CAMARA SELECT 1, 'Camara 1' FROM DUAL UNION ALL SELECT 2, 'Camara 2' FROM DUAL

-- A column qualified by schema and table
SELECT VORNA.CONF_CAMARA.DESCRICAO FROM VORNA.CONF_CAMARA WHERE VORNA.CONF_CAMARA.CODIGO = 2
=> 'Camara 2'

-- The same in lower case
select vorna.conf_camara.codigo from vorna.conf_camara order by vorna.conf_camara.codigo desc
=> 2
=> 1

-- A column qualified by the table's alias
SELECT C.DESCRICAO FROM VORNA.CONF_CAMARA C WHERE C.CODIGO = 1
=> 'Camara 1'

-- A table joined with itself, one side by its name, the other by its alias
SELECT VORNA.CONF_CAMARA.CODIGO, L.CODIGO FROM VORNA.CONF_CAMARA JOIN VORNA.CONF_CAMARA L ON L.CODIGO = VORNA.CONF_CAMARA.CODIGO + 1
=> 1 | 2

-- A column the table lacks is an error, not a text
SELECT VORNA.CONF_CAMARA.NAO_EXISTE FROM VORNA.CONF_CAMARA
=> error no such column

-- A table that does not exist is an error, not a text
SELECT VORNA.NAO_EXISTE.CODIGO FROM DUAL
=> error no such column
