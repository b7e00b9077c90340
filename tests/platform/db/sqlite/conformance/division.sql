-- Division gives Oracle's quotient whatever the storage class of its operands; a divisor
-- of zero fails instead of giving null.

-- Numbers written in the text keep the fraction
SELECT 7/2, 1/4, -7/2, 7/-2, 7.5/2.5 FROM DUAL
=> 3.5 | 0.25 | -3.5 | -3.5 | 3

-- Whole quotients, and / with * left to right
SELECT 10/5, 9/3*2, 2*7/4 FROM DUAL
=> 2 | 6 | 3.5

-- Boxes with their weights and counts in NUMBER columns
CREATE TABLE VORNA.CONF_CAIXAS (LOTE NUMBER, PESO NUMBER, QTD NUMBER)

INSERT INTO VORNA.CONF_CAIXAS SELECT 1, 10.0, 4 FROM DUAL UNION ALL SELECT 1, 8, 5 FROM DUAL UNION ALL SELECT 2, 6, NULL FROM DUAL

-- A NUMBER column holding 10.0 divides as 10.0
SELECT PESO / 4, PESO / QTD FROM VORNA.CONF_CAIXAS WHERE QTD = 4
=> 2.5 | 2.5

-- Column by column, row by row
SELECT PESO / QTD FROM VORNA.CONF_CAIXAS WHERE LOTE = 1 ORDER BY PESO
=> 1.6
=> 2.5

-- An average of whole counts keeps its fraction
SELECT SUM(QTD)/COUNT(*), SUM(PESO)/SUM(QTD) FROM VORNA.CONF_CAIXAS WHERE LOTE = 1
=> 4.5 | 2

-- A null divisor gives null
SELECT PESO / QTD, 1/NULL FROM VORNA.CONF_CAIXAS WHERE LOTE = 2
=> NULL | NULL

-- A fraction of a day added to a date: one hour, half an hour
SELECT TO_CHAR(TO_DATE('15/12/2026 08:00', 'DD/MM/YYYY HH24:MI') + 1/24, 'DD/MM/YYYY HH24:MI'), TO_CHAR(TO_DATE('15/12/2026 08:00', 'DD/MM/YYYY HH24:MI') + 30/1440, 'HH24:MI') FROM DUAL
=> '15/12/2026 09:00' | '08:30'

-- A divisor bound as a whole number
-- bind N = integer 4
SELECT 10/:N FROM DUAL
=> 2.5

-- A number in text divides as the number
SELECT 10/'4' FROM DUAL
=> 2.5

-- Division by a zero literal fails
SELECT 1/0 FROM DUAL
=> error ORA-01476: divisor is equal to zero

-- Division by a computed zero fails
SELECT 5/(2-2) FROM DUAL
=> error ORA-01476: divisor is equal to zero

-- Division by a zero column fails
SELECT PESO / (QTD - QTD) FROM VORNA.CONF_CAIXAS WHERE LOTE = 1
=> error ORA-01476: divisor is equal to zero

-- Division by a bound zero fails
-- bind N = float 0
SELECT 10/:N FROM DUAL
=> error ORA-01476: divisor is equal to zero

-- Division of a sum by a count of no rows fails
SELECT SUM(QTD)/COUNT(*) FROM VORNA.CONF_CAIXAS WHERE LOTE = 9
=> error ORA-01476: divisor is equal to zero
