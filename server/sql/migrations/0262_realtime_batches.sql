-- Change notices carry the changed row itself, and the server checks many
-- changes for many subscribers in one call.
--
-- An insert or update announces the row as that statement wrote it ("record",
-- first in the notice) when the notice stays under NOTIFY's 8000-byte limit;
-- a larger row is announced by key with the values of its filter columns
-- ("values") and is read back as each subscriber. Delivering the written row
-- rather than the row as it is when the server gets to it means a subscriber
-- sees every version once, however far behind the feed is.
--
-- Row-level security still decides: the server asks, as each subscriber whose
-- filter matches, whether the row with that key is visible now, and delivers
-- the announced version only if the columns the table's read policies look at
-- still hold the announced values (otherwise the row moved and the later
-- change speaks for it).

create or replace function realtime.notify_change() returns trigger
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  key_count int := TG_ARGV[0]::int;
  row_data jsonb := case when TG_OP = 'DELETE' then to_jsonb(OLD) else to_jsonb(NEW) end;
  keys jsonb := '{}'::jsonb;
  extra jsonb := '{}'::jsonb;
  head text;
  payload text;
  i int;
begin
  for i in 1 .. key_count loop
    keys := keys || jsonb_build_object(TG_ARGV[i], row_data -> TG_ARGV[i]);
  end loop;
  for i in key_count + 1 .. TG_NARGS - 1 loop
    extra := extra || jsonb_build_object(TG_ARGV[i], row_data -> TG_ARGV[i]);
  end loop;
  head := jsonb_build_object(
    'schema', TG_TABLE_SCHEMA, 'table', TG_TABLE_NAME, 'type', TG_OP, 'keys', keys,
    'old', case when TG_OP = 'DELETE' then extra else '{}'::jsonb end,
    'ts', to_char(clock_timestamp() at time zone 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.US"Z"'))::text;
  if TG_OP = 'DELETE' then
    payload := head;
  else
    payload := '{"record": ' || row_data::text || ', ' || substr(head, 2);
    if octet_length(payload) > 7900 then
      payload := left(head, -1) || ', "values": ' || extra::text || '}';
    end if;
  end if;
  perform pg_notify('lumivra_realtime', payload);
  return null;
end
$$;

-- The columns a table's read policies refer to; null when one refers to the
-- whole row (then every column counts), empty without row-level security.
create or replace function realtime.policy_columns(target regclass) returns text[]
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select case
    when not c.relrowsecurity then '{}'::text[]
    when exists (select 1 from pg_policy p
                  where p.polrelid = target and p.polcmd in ('r', '*')
                    and (p.polqual::text like '%:varattno 0 %' or p.polwithcheck::text like '%:varattno 0 %')) then null
    else coalesce((select array_agg(distinct a.attname::text)
                     from pg_policy p
                     join pg_depend d on d.classid = 'pg_policy'::regclass and d.objid = p.oid
                                     and d.refclassid = 'pg_class'::regclass and d.refobjid = target
                                     and d.refobjsubid > 0
                     join pg_attribute a on a.attrelid = target and a.attnum = d.refobjsubid
                    where p.polrelid = target and p.polcmd in ('r', '*')), '{}'::text[])
  end
  from pg_class c
  where c.oid = target
$$;

-- Publishing keeps what it did (the published_tables entry, the trigger,
-- the single-row reader) and adds the batch reader.
alter function realtime.publish_table(regclass) rename to publish_table_trigger;

-- Publishes a table (idempotent): select realtime.publish_table('public.messages');
create or replace function realtime.publish_table(target regclass) returns void
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  key_match text;
begin
  perform realtime.publish_table_trigger(target);
  select string_agg(format('t.%I = ((x -> ''k'') ->> %L)::%s', a.attname, a.attname,
                           format_type(a.atttypid, a.atttypmod)), ' and ')
    into key_match
    from realtime.published_tables p
    cross join unnest(p.key_columns) k
    join pg_attribute a on a.attrelid = target and a.attname = k
   where p.relid = target;
  -- The table's batch reader (see visible_changes). Static SQL, so its plan
  -- stays cached while subscribers of one role follow each other.
  execute format($create$
    create or replace function realtime.%I(roles text[], claims text[], items text[], images text[])
      returns table (item int, record jsonb)
      language plpgsql
    as $reader$
    declare
      columns text[] := realtime.policy_columns(%L::regclass);
      expected jsonb[];
      current_role_name text := '';
      i int;
    begin
      -- The announced rows reduced to what the read policies look at, printed
      -- as this session prints them (the writer's time zone may differ).
      expected := array(select case when image is null then null
                                    when columns is null then typed
                                    else coalesce((select pg_catalog.jsonb_object_agg(e.key, e.value)
                                                     from pg_catalog.jsonb_each(typed) e
                                                    where e.key = any (columns)), '{}'::jsonb) end
                          from unnest(images) with ordinality u(image, n)
                          cross join lateral (select pg_catalog.to_jsonb(pg_catalog.jsonb_populate_record(
                                                       null::%s, image::jsonb)) as typed) r
                         order by n);
      for i in 1 .. coalesce(array_length(roles, 1), 0) loop
        continue when roles[i] is null or roles[i] not in ('anon', 'authenticated', 'service_role');
        continue when not pg_catalog.has_table_privilege(roles[i], %L::regclass, 'SELECT');
        if roles[i] <> current_role_name then
          perform pg_catalog.set_config('role', roles[i], true);
          current_role_name := roles[i];
        end if;
        perform pg_catalog.set_config('request.jwt.claims', claims[i], true);
        return query
          select (x ->> 'i')::int, case when x ? 'f' then pg_catalog.to_jsonb(t) end
            from pg_catalog.jsonb_array_elements(items[i]::jsonb) x
            join %s t on %s
           where case when x ? 'f' then (x ->> 'c') is null or pg_catalog.to_jsonb(t) ->> (x ->> 'c') = x ->> 'v'
                      when columns is null then pg_catalog.to_jsonb(t) = expected[(x ->> 'n')::int]
                      else coalesce((select pg_catalog.jsonb_object_agg(e.key, e.value)
                                       from pg_catalog.jsonb_each(pg_catalog.to_jsonb(t)) e
                                      where e.key = any (columns)), '{}'::jsonb) = expected[(x ->> 'n')::int] end;
      end loop;
      perform pg_catalog.set_config('role', 'none', true);
      perform pg_catalog.set_config('request.jwt.claims', '', true);
    end
    $reader$ $create$, 'changes_' || target::oid, target, target, target, target, key_match);
  execute format('revoke all on function realtime.%I(text[], text[], text[], text[]) from public',
                 'changes_' || target::oid);
  execute format('grant execute on function realtime.%I(text[], text[], text[], text[]) to authenticator',
                 'changes_' || target::oid);
end
$$;

-- A batch of changes of one table as its subscribers see them. Subscriber i
-- runs as roles[i] with claims[i] and asks about items[i], a JSON array of
-- {"i": item, "k": keys, "n": change} (is the announced row images[n] visible?)
-- or {"i": item, "k": keys, "f": 1, "c": column, "v": value} (the row as it is
-- now, if visible and column = value). Returns the visible items, with the
-- row for the second kind. Only the server's own login may call this: it
-- switches roles.
create or replace function realtime.visible_changes(target regclass, roles text[], claims text[],
                                                    items text[], images text[])
  returns table (item int, record jsonb)
  language plpgsql
as $$
begin
  if to_regprocedure(format('realtime.%I(text[], text[], text[], text[])', 'changes_' || target::oid)) is null then
    return;
  end if;
  return query execute format('select * from realtime.%I($1, $2, $3, $4)', 'changes_' || target::oid)
    using roles, claims, items, images;
end
$$;

revoke all on function realtime.publish_table_trigger(regclass) from public;
revoke all on function realtime.publish_table(regclass) from public;
revoke all on function realtime.policy_columns(regclass) from public;
revoke all on function realtime.visible_changes(regclass, text[], text[], text[], text[]) from public;
grant execute on function realtime.policy_columns(regclass) to authenticator;
grant execute on function realtime.visible_changes(regclass, text[], text[], text[], text[]) to authenticator;

-- Tables published before now get the new reader.
do $$
declare
  published regclass;
begin
  for published in select relid from realtime.published_tables loop
    perform realtime.publish_table(published);
  end loop;
end
$$;
