-- The batch reader of 0262, made cheaper per subscriber:
-- - whether an announced row still holds its values in the columns the read
--   policies use is asked once per change (not once per subscriber), by a
--   helper that reads the table as its owner and only answers yes or no;
-- - the reader is stable, so all its statements (that helper's included) read
--   one snapshot: the row compared is the row each subscriber's read sees;
-- - each question looks its row up by key on its own, so the policy's
--   subquery is asked by index instead of hashing whole tables, and the plan
--   is made once (generic) rather than once per subscriber.

-- A JSON object cut down to `keep`.
create or replace function realtime.only_columns(value jsonb, keep text[]) returns jsonb
  language sql immutable
  set search_path = pg_catalog, pg_temp
as $$
  select coalesce(jsonb_object_agg(e.key, e.value), '{}'::jsonb) from jsonb_each(value) e where e.key = any (keep)
$$;

-- Publishes a table (idempotent): select realtime.publish_table('public.messages');
create or replace function realtime.publish_table(target regclass) returns void
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  by_question text;
  by_image text;
begin
  perform realtime.publish_table_trigger(target);
  select string_agg(format('t.%I = ((x -> ''k'') ->> %L)::%s', a.attname, a.attname,
                           format_type(a.atttypid, a.atttypmod)), ' and '),
         string_agg(format('t.%I = (r.typed ->> %L)::%s', a.attname, a.attname,
                           format_type(a.atttypid, a.atttypmod)), ' and ')
    into by_question, by_image
    from realtime.published_tables p
    cross join unnest(p.key_columns) k
    join pg_attribute a on a.attrelid = target and a.attname = k
   where p.relid = target;
  -- For each announced row (null: none), whether the row with its key exists
  -- and holds the announced values in the read policies' columns.
  execute format($create$
    create or replace function realtime.%I(images text[]) returns boolean[]
      language plpgsql stable security definer
      set search_path = pg_catalog, pg_temp
    as $unchanged$
    declare
      columns text[] := realtime.policy_columns(%L::regclass);
    begin
      return array(
        select coalesce((select case when columns is null then to_jsonb(t) = r.typed
                                     else realtime.only_columns(to_jsonb(t), columns)
                                          = realtime.only_columns(r.typed, columns) end
                           from %s t where %s), false)
          from unnest(images) with ordinality u(image, n)
          -- Printed as this session prints them (the writer's time zone may differ).
          cross join lateral (select to_jsonb(jsonb_populate_record(null::%s, u.image::jsonb)) as typed) r
         order by u.n);
    end
    $unchanged$ $create$, 'unchanged_' || target::oid, target, target, by_image, target);
  execute format('revoke all on function realtime.%I(text[]) from public', 'unchanged_' || target::oid);
  execute format('grant execute on function realtime.%I(text[]) to authenticator', 'unchanged_' || target::oid);
  -- The table's batch reader (see visible_changes).
  execute format($create$
    create or replace function realtime.%I(roles text[], claims text[], items text[], images text[])
      returns table (item int, record jsonb)
      language plpgsql stable
      set plan_cache_mode = force_generic_plan
    as $reader$
    declare
      unchanged boolean[] := realtime.%I(images);
      current_role_name text := '';
      may_read boolean := false;
      i int;
    begin
      -- Subscribers come sorted by role: the role is switched and its right checked once per role.
      for i in 1 .. coalesce(array_length(roles, 1), 0) loop
        continue when roles[i] is null or roles[i] not in ('anon', 'authenticated', 'service_role');
        if roles[i] <> current_role_name then
          may_read := pg_catalog.has_table_privilege(roles[i], %L::regclass, 'SELECT');
          if may_read then
            perform pg_catalog.set_config('role', roles[i], true);
          end if;
          current_role_name := roles[i];
        end if;
        continue when not may_read;
        perform pg_catalog.set_config('request.jwt.claims', claims[i], true);
        -- Row by row (the limit keeps the lookup apart), so the policy's subquery
        -- is asked by index for one row rather than hashed over whole tables.
        return query
          select (x ->> 'i')::int, case when x ? 'f' then pg_catalog.to_jsonb(r.found) end
            from pg_catalog.jsonb_array_elements(items[i]::jsonb) x
            cross join lateral (select t as found from %s t where %s limit 1) r
           where case when x ? 'f' then (x ->> 'c') is null
                                        or pg_catalog.to_jsonb(r.found) ->> (x ->> 'c') = x ->> 'v'
                      else coalesce(unchanged[(x ->> 'n')::int], false) end;
      end loop;
      perform pg_catalog.set_config('role', 'none', true);
      perform pg_catalog.set_config('request.jwt.claims', '', true);
    end
    $reader$ $create$, 'changes_' || target::oid, 'unchanged_' || target::oid, target, target, by_question);
  execute format('revoke all on function realtime.%I(text[], text[], text[], text[]) from public',
                 'changes_' || target::oid);
  execute format('grant execute on function realtime.%I(text[], text[], text[], text[]) to authenticator',
                 'changes_' || target::oid);
end
$$;

revoke all on function realtime.only_columns(jsonb, text[]) from public;

-- Tables published before now get the new reader.
select realtime.publish_table(relid) from realtime.published_tables;
