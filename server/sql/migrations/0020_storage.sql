-- File storage: buckets and the objects in them. The bytes live on disk under
-- the server's data directory, in a file named after the object's "version";
-- these rows are the catalogue, and row-level security on storage.objects
-- decides who may upload, read, replace and remove.

create schema if not exists storage;
grant usage on schema storage to anon, authenticated, service_role;

create table storage.buckets (
  id text primary key check (id ~ '^[a-z0-9][a-z0-9._-]{0,62}$'),
  name text not null unique,
  public boolean not null default false,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);

create table storage.objects (
  id uuid primary key default gen_random_uuid(),
  bucket_id text not null references storage.buckets (id),
  -- Normalised by the server: relative, "/"-separated, no empty, "." or ".."
  -- segments, no backslash or control characters.
  name text not null check (
    name <> '' and length(name) <= 1024
    and name !~ '(^/|/$|//|\\|[[:cntrl:]])'
    and name !~ '(^|/)\.\.?(/|$)'),
  owner uuid,
  version uuid not null unique,
  size bigint not null check (size >= 0),
  mimetype text not null,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  last_accessed_at timestamptz not null default now(),
  unique (bucket_id, name)
);
create index objects_owner_idx on storage.objects (owner);

alter table storage.buckets enable row level security;
alter table storage.objects enable row level security;

grant select on storage.buckets to anon, authenticated, service_role;
grant select, insert, update, delete on storage.objects to anon, authenticated, service_role;

create policy buckets_readable on storage.buckets for select using (true);

-- Path helpers for policies: foldername('a/b/c.txt') = {a,b}, filename = 'c.txt'.
create or replace function storage.foldername(name text) returns text[]
  language sql immutable
as $$
  select (string_to_array(name, '/'))[1:greatest(array_length(string_to_array(name, '/'), 1) - 1, 0)]
$$;

create or replace function storage.filename(name text) returns text
  language sql immutable
as $$
  select (string_to_array(name, '/'))[array_length(string_to_array(name, '/'), 1)]
$$;

grant execute on function storage.foldername(text), storage.filename(text) to anon, authenticated, service_role;

-- For cascades in other tables' triggers (for example a deleted homework takes
-- its attachments along): removes the rows; the server removes their files
-- when it next reconciles (at start-up and every hour).
create or replace function storage.delete_objects_with_prefix(bucket text, prefix text) returns integer
  language sql security definer
  set search_path = pg_catalog, pg_temp
as $$
  with gone as (
    delete from storage.objects where bucket_id = bucket and starts_with(name, prefix) returning 1)
  select count(*)::int from gone
$$;
revoke all on function storage.delete_objects_with_prefix(text, text) from public;
