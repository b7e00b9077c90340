-- A colon inside a double-quoted name is part of the name, not a parameter.

-- The column name keeps its colon and nothing asks for a value
SELECT 1 "HORA:MIN" FROM DUAL
=> 1

-- Inside a literal a colon is text too, beside a real parameter
-- bind X = text 08
SELECT '10:00' || :X FROM DUAL
=> '10:0008'
